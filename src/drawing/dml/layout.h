// Gives the host's layout of a placed shape what wp:inline or wp:anchor says.
#pragma once

#include "platform/host/shape_layout.h"

namespace inlet {

namespace wml {
struct WmlDrawing;
}

template <class Value>
void SetLayoutProperty(INTxShapeLayout& layout, LayoutProperty id, Value value,
                       LayoutChange change = LayoutChange::Initial) {
  layout.SetProperty(id, static_cast<int32_t>(value), change);
}

void SetLayoutExtent(INTxShapeLayout& layout, LayoutExtent extent);

/// Also serves an anchored drawing that has to stand in line with the text.
void ApplyInlineLayout(const wml::WmlDrawing& drawing, INTxShapeLayout& layout);

// These two are for anchored drawings.

void ApplyAnchorPosition(const wml::WmlDrawing& drawing, INTxShapeLayout& layout,
                         int32_t zOrderBase);
/// Leaves the shape's order, and its position and size unless they are percentages.
void ApplyCaptureLayout(const wml::WmlDrawing& drawing, INTxShapeLayout& layout);

/// Takes the room for the drawing's effects out of a layout that fills `frame` with them.
void ShrinkByEffectExtent(const ShapeRect& frame, const wml::WmlDrawing& drawing,
                          INTxShapeLayout& layout);

}  // namespace inlet
