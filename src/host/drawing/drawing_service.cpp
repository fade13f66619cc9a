/*
 * Passes drawing calls to the layer of the document named in each call, and answers for the user's
 * options. The document is cast to this host's own Document, so no other implementation may be
 * passed in.
 */
#include "host/drawing/drawing_service.h"

#include "host/call_gate.h"
#include "host/document.h"
#include "host/drawing/drawing_layer.h"

namespace inlet::host {

HRESULT DrawingService::RegisterImportedShapes(std::span<INTxHostShape* const> shapes,
                                               INTxHostDocument& document) {
  ADMIT_CALL();
  static_cast<Document&>(document).Get<DrawingLayer>().Select(shapes);
  return S_OK;
}

HRESULT DrawingService::ProcessPendingShapes(std::span<INTxHostShape* const> shapes,
                                             INTxHostDocument& /*document*/, bool /*isInsert*/) {
  ADMIT_CALL();
  // The cast requires that each drawing shape in the span is one of this host's Shape objects.
  for (INTxHostShape* shape : shapes) static_cast<Shape&>(shape->GetDrawingShape()).SetProcessed();
  return S_OK;
}

HRESULT DrawingService::AddKeptString(INTxHostDocument& document, WStrView text) {
  ADMIT_CALL();
  static_cast<Document&>(document).Get<DrawingLayer>().KeepString(text);
  return S_OK;
}

HRESULT DrawingService::GetDrawingLayer(INTxHostDocument& document,
                                        ComPtr<INTxHostDrawingLayer>& layer) {
  ADMIT_CALL();
  layer = GetService<INTxHostDrawingLayer>(document);
  // A document that yields no layer leaves the pointer null, and the caller gets E_NOINTERFACE.
  return layer ? S_OK : E_NOINTERFACE;
}

HRESULT UserOptions::GetOptions(ComPtr<INTxAutoOptions>& options) {
  ADMIT_CALL();
  // The object is its own options object, so changes to its fields show through pointers handed
  // out earlier.
  options = this;
  return S_OK;
}

HRESULT UserOptions::GetTemplates(ComPtr<INTxAutoTemplates>& templates) {
  ADMIT_CALL();
  templates = library;
  return S_OK;
}

HRESULT UserOptions::GetPictureWrap(PictureWrap& wrap) {
  ADMIT_CALL();
  wrap = pictureWrap;
  return S_OK;
}

}  // namespace inlet::host
