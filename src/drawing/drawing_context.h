// The import's way to the host's drawing layer, and the steps on it that take several calls.
#pragma once

#include <span>

#include "platform/host/drawing_layer.h"

namespace inlet {

class NTxDocumentImporter;
class NTxStoryContext;

class NTxDrawingContext {
 public:
  struct NewMedia {
    ComPtr<INTxHostMedia> media;  // null when the host made none
    bool isInLoader = false;      // the host's link loader is to fill it
  };

  explicit NTxDrawingContext(NTxDocumentImporter& importer);

  // Either is null when the host does not give it; nothing can be drawn then.

  INTxHostDrawingService* GetService() const { return m_service.Get(); }
  INTxHostDrawingLayer* GetLayer() const { return m_layer.Get(); }

  /// Writes the character that stands for a shape, and gives its layout. The character stays even
  /// when the host makes no layout.
  ComPtr<INTxShapeLayout> InsertShapeAnchor(bool isInline, const lum::NPropertyBagRef& runBag,
                                            NTxStoryContext& story);

  /// `url` is empty for a picture in the package. `topShape`, which may be null, shows the picture.
  NewMedia CreateMediaForTarget(WStrView url, INTxHostShape* topShape);
  /// Tells the link loader of one more shape that shows a media of its own.
  void RegisterLinkedMedia(INTxHostMedia& media, INTxHostShape* topShape);
  /// Puts the ids, in this order, at the layer's place in the host's shape order.
  void ReorderLayerShapes(std::span<const uint32_t> ids, ShapeLayer layer);

  // Forwarded to the layer; nothing happens without one.

  void AttachTextBoxStory(INTxHostShape& shape, INTxHostRange& story) {
    if (m_layer) m_layer->AttachTextBoxStory(shape, story);
  }
  void LinkTextBoxes(INTxHostShape& shape, INTxHostShape& next) {
    if (m_layer) m_layer->LinkTextBoxes(shape, next);
  }

 private:
  void AttachHostLayer();

  NTxDocumentImporter& m_importer;
  ComPtr<INTxHostDrawingService> m_service;
  ComPtr<INTxHostDrawingLayer> m_layer;
  ComPtr<INTxHostLinkLoader> m_linkLoader;
};

}  // namespace inlet
