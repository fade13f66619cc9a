// A diagram frame: the data, layout, style and colour parts that its ids name.

#include "drawing/drawing_callback.h"
#include "framework/ooxml_document.h"
#include "platform/lum/dml/shape_tree.h"
#include "platform/lum/drawing/abstract_shape.h"

namespace inlet {

HRESULT NOoxmlDrawingCallback::ReadSmartArt(const dml::GraphicData& graphic,
                                            drawing::AbstractShape& shape) {
  const drawing::smartart::DiagramIds& ids = graphic.diagramIds;
  if (ids.data.empty() && ids.layout.empty() && ids.quickStyle.empty() && ids.colors.empty()) {
    return E_FAIL;
  }
  // A part that cannot be read leaves its piece of the diagram empty; that is no failure.
  drawing::smartart::SmartArt& diagram = shape.setSmartArt({});
  drawing::smartart::ReadTransform(ids, diagram.mutableData(), m_document.GetDrawingHelper());
  return S_OK;
}

}  // namespace inlet
