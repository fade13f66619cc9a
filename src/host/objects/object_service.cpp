#include "host/objects/object_service.h"

#include "host/call_gate.h"
#include "host/document.h"
#include "host/drawing/drawing_layer.h"

namespace inlet::host {

HRESULT ObjectService::GetShapeObject(INTxHostShape& shape, INTxHostControlSite* /*site*/,
                                      ComPtr<IUnknown>& object) {
  ADMIT_CALL();
  object = nullptr;
  if (!m_document.Get<DrawingLayer>().Owns(shape)) {
    return RefuseCall("the shape belongs to another document");
  }
  auto& owner = static_cast<Shape&>(shape.GetDrawingShape());
  if (!owner.GetHostObject())
    owner.SetHostObject(m_objects.emplace_back(MakeCom<OleObject>(owner)));
  object = owner.GetHostObject()->Unknown();
  return S_OK;
}

HRESULT ObjectService::GetObjectFactory(ComPtr<INTxHostObjectFactory>& factory) {
  ADMIT_CALL();
  factory = this;
  return S_OK;
}

}  // namespace inlet::host
