// The application's side of drawings: the way to each document's layer, and the user's options.
#pragma once

#include "host/settings/template_library.h"
#include "platform/host/automation.h"
#include "platform/host/document.h"
#include "platform/host/drawing_layer.h"

namespace inlet::host {

// Holds no data of its own: each call names its document, so one instance can serve several.
class DrawingService final : public ComObject<INTxHostDrawingService, INTxHostDrawingLayerFactory> {
 public:
  HRESULT RegisterImportedShapes(std::span<INTxHostShape* const> shapes,
                                 INTxHostDocument& document) override;
  HRESULT ProcessPendingShapes(std::span<INTxHostShape* const> shapes, INTxHostDocument& document,
                               bool isInsert) override;
  HRESULT AddKeptString(INTxHostDocument& document, WStrView text) override;
  HRESULT GetDrawingLayer(INTxHostDocument& document, ComPtr<INTxHostDrawingLayer>& layer) override;
};

class UserOptions final : public ComObject<INTxAutoApplication, INTxAutoOptions> {
 public:
  HRESULT GetOptions(ComPtr<INTxAutoOptions>& options) override;
  HRESULT GetTemplates(ComPtr<INTxAutoTemplates>& templates) override;
  HRESULT GetPictureWrap(PictureWrap& wrap) override;

  // May be changed at any time; GetPictureWrap reports the value it has at the moment of the call.
  PictureWrap pictureWrap = PictureWrap::Inline;
  // The const fixes which library this is, not what is in it, so each call of GetTemplates hands
  // out the same one.
  const ComPtr<TemplateLibrary> library = MakeCom<TemplateLibrary>();
};

}  // namespace inlet::host
