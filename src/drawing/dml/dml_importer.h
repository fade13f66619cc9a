// The ways in which a DrawingML graphic is walked: into the text, into existing shapes, or child
// by child from the clipboard.
#pragma once

#include "drawing/import_state.h"
#include "platform/lum/wml/drawing/placement.h"

namespace inlet {

class NTxDmlImporter {
 public:
  explicit NTxDmlImporter(NTxDrawingImportState& state) : m_state(state) {}

  HRESULT ImportDrawing(const wml::WmlDrawing& drawing, NTxStoryContext& story,
                        const lum::NPropertyBagRef& runBag);
  /// A child that fails is passed over.
  HRESULT ImportGroupChildren(const dml::DmlGroupShape& group, NTxStoryContext& story);
  /// Refills the state's current group.
  HRESULT ImportWithCurrentGroup(const wml::WmlDrawing& drawing);
  /// Captures into the state's target shape.
  HRESULT ImportGraphicShape(const wml::WmlDrawing& drawing);

 private:
  NTxDrawingImportState& m_state;
};

}  // namespace inlet
