// The layout of a VML shape that stands in the text: where it is, how large, and how the text
// flows around it. Lengths go to the layout in twips, truncated.
#pragma once

#include <cstdint>

#include "platform/host/shape_layout.h"

namespace inlet::vml {
class NVmlShape;
}

namespace inlet {

struct VmlSize {
  int32_t width = 0;
  int32_t height = 0;
};

struct VmlPlacementOptions {
  int32_t zOrderBase = 0;
  /// The import places shapes by their margins whatever their alignment (mode flag 0x1).
  bool positionsFromMargins = false;
};

// The maps from VML's values to the layout's.

int32_t MapVmlPositionAlign(int32_t value);
int32_t MapVmlHorizontalRelative(int32_t value);
int32_t MapVmlVerticalRelative(int32_t value);
int32_t MapVmlRelativeSizeFrom(int32_t value);
/// The layout's z-order of a z-index, above the shapes that the host had.
int32_t MapVmlZIndex(int32_t zIndex, int32_t zOrderBase);

/// The size of the shape before it is built.
VmlSize ComputeVmlShapeSize(const vml::NVmlShape& shape);
/// What the shape's attributes and style say of its place, before it is built; gives its size.
VmlSize ComputeVmlGeometry(const vml::NVmlShape& shape, INTxShapeLayout& layout,
                           const VmlPlacementOptions& options);
/// Alignment, relation and wrapping, once the shape is built. A captured shape that stands in the
/// text keeps what the host gave it.
void ApplyVmlAnchor(const vml::NVmlShape& shape, INTxShapeLayout& layout, bool isCapture);

}  // namespace inlet
