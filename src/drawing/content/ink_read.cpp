// A content part: the ink that its id names, given to the shape or, in capture mode, only its look.

#include "drawing/content/ink_brush.h"
#include "drawing/drawing_callback.h"
#include "framework/ooxml_document.h"
#include "platform/lum/dml/shape_tree.h"
#include "platform/lum/ink/ink_part.h"

namespace inlet {

HRESULT NOoxmlDrawingCallback::ReadInk(const dml::DmlShape& contentPart,
                                       drawing::AbstractShape& shape) {
  if (contentPart.partId.empty()) return E_FAIL;
  const lum::Part* current = m_document.GetCurrentPart();
  // An external target is never a part, so it gives empty ink like a missing one.
  drawing::ink::InkPart part(current ? current->GetRelatedPart(contentPart.partId) : std::nullopt);
  drawing::ink::Ink ink;
  if (part.Good()) part.Read(ink);
  if (m_document.GetImportMode().IsModeClass02()) {
    ApplyInkBrushToShape(ink, shape);
  } else {
    shape.setInk(std::move(ink));
  }
  return S_OK;
}

}  // namespace inlet
