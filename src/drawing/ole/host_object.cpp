/*
 * Fetches a shape's object through the document's object factory and marks shapes that show one.
 */
#include "drawing/ole/host_object.h"

#include "platform/host/document.h"
#include "platform/host/properties/host_shape.h"

namespace inlet {

ComPtr<INTxHostOleObject> InitHostControl(INTxHostDocument& document, INTxHostShape& shape) {
  ComPtr<INTxHostObjectFactory> factory;
  ComPtr<IUnknown> made;
  if (Failed(document.GetObjectFactory(factory)) || !factory ||
      Failed(factory->GetShapeObject(shape, nullptr, made))) {
    return nullptr;
  }
  auto object = Query<INTxHostOleObject>(made.Get());
  // Set for every object fetched; the code that makes a link changes the kind to Link afterwards.
  if (object) object->SetObjectKind(OleObjectKind::Object);
  return object;
}

void MarkOleProperty(INTxHostShape& shape) {
  // A shape already marked is not written to again.
  if (shape.GetProperty(host_shape::kHasObject.id) == 0) {
    shape.SetProperty(host_shape::kHasObject.id, 1);
  }
}

}  // namespace inlet
