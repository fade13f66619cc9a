/*
 * Serves macros with the document's shapes and variables. Shapes are fetched from the drawing
 * layer at each call, while variables are kept here, so the object hands out itself as their
 * collection.
 */
#include "host/settings/auto_document.h"

#include "host/call_gate.h"
#include "host/document.h"
#include "host/drawing/drawing_layer.h"
#include "platform/os/variant.h"

namespace inlet::host {

HRESULT AutoDocument::GetShapes(ComPtr<INTxAutoShapes>& shapes) {
  ADMIT_CALL();
  shapes = m_document.Get<DrawingLayer>().ListShapes();
  return S_OK;
}

HRESULT AutoDocument::GetVariables(ComPtr<INTxAutoVariables>& variables) {
  ADMIT_CALL();
  // The same object has both interfaces, so whoever holds the variables keeps the whole
  // AutoDocument alive.
  variables = this;
  return S_OK;
}

HRESULT AutoDocument::Add(const Bstr& name, const VARIANT& value) {
  ADMIT_CALL();
  const Bstr* text = value.Get<Bstr>();
  // Get gives null for a value that is not a text. An empty text is accepted; an empty name is
  // not.
  if (name.View().empty() || !text) return RefuseCall("a variable needs a name and a text");
  m_variables.Set(name.View(), WStr(text->View()));
  return S_OK;
}

}  // namespace inlet::host
