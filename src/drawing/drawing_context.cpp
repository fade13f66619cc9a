/*
 * Gets the host's drawing service, layer and link loader once, at construction, and runs the
 * multi-step host calls on them. Any of the three may be null, so each method checks what it needs
 * and then does less or nothing. Anchors and media come from the layer, and media that the host is
 * to fetch itself are also registered with the link loader.
 */
#include "drawing/drawing_context.h"

#include "framework/host_story_cache.h"
#include "framework/importer.h"

namespace inlet {
namespace {

// Walks from the document to its application, the service registry and the drawing service; a step
// that yields null skips the ones after it.
ComPtr<INTxHostDrawingService> GetHostLinkService(INTxHostDocument& hostDocument) {
  ComPtr<INTxHostApplication> application;
  ComPtr<INTxHostServiceRegistry> registry;
  ComPtr<IUnknown> service;
  hostDocument.GetApplication(application);
  if (application) application->GetServiceRegistry(registry);
  if (registry) registry->GetService(ServiceKind::Drawing, INTxHostDrawingService::kIid, service);
  return Query<INTxHostDrawingService>(service.Get());
}

}  // namespace

NTxDrawingContext::NTxDrawingContext(NTxDocumentImporter& importer) : m_importer(importer) {
  AttachHostLayer();
}

void NTxDrawingContext::AttachHostLayer() {
  INTxHostDocument& hostDocument = m_importer.GetHostDocument();
  m_service = GetHostLinkService(hostDocument);
  if (const auto factory = Query<INTxHostDrawingLayerFactory>(m_service.Get())) {
    factory->GetDrawingLayer(hostDocument, m_layer);
  }
  // The qualified name is needed: the member GetService() hides the namespace's function template
  // inside this class.
  m_linkLoader = inlet::GetService<INTxHostLinkLoader>(hostDocument);
}

ComPtr<INTxShapeLayout> NTxDrawingContext::InsertShapeAnchor(bool isInline,
                                                             const lum::NPropertyBagRef& runBag,
                                                             NTxStoryContext& story) {
  // Read before the character goes in, since the one-character range below must start at the
  // anchor itself and not behind it.
  const Position position = story.GetAbsolutePosition();
  story.InsertSpecialChar(isInline ? SpecialChar::InlineShape : SpecialChar::FloatingShape, runBag);
  const ComPtr<INTxHostRange> range = m_importer.GetHostStoryCache().CreateRange(
      isInline ? HostStoryId::InlineAnchors : HostStoryId::FloatingAnchors, {position, 1});

  ComPtr<INTxShapeLayout> layout;
  if (range && m_layer) m_layer->CreateAnchoredShape(*range, isInline, layout);
  if (layout) range->SetShape(*layout);
  return layout;
}

NTxDrawingContext::NewMedia NTxDrawingContext::CreateMediaForTarget(WStrView url,
                                                                    INTxHostShape* topShape) {
  NewMedia made;
  INMediaManage* manager = m_layer ? m_layer->GetMediaManager() : nullptr;
  if (!manager) return made;

  // Three cases: an empty url gives blank media that is not registered here; a url the loader can
  // load gives blank media that is registered for filling; any other url gives linked media.
  // isInLoader is decided before the media is made, so it can be true while media is null.
  made.isInLoader = !url.empty() && m_linkLoader && m_linkLoader->CanLoad(url);
  if (url.empty() || made.isInLoader) {
    manager->CreateMedia(made.media);
  } else {
    manager->CreateLinkedMedia(url, made.media);
  }
  if (made.media && made.isInLoader) m_linkLoader->RegisterLinkedMedia(url, *made.media, topShape);
  return made;
}

void NTxDrawingContext::RegisterLinkedMedia(INTxHostMedia& media, INTxHostShape* topShape) {
  if (m_linkLoader) m_linkLoader->RegisterLinkedMedia({}, media, topShape);
}

void NTxDrawingContext::ReorderLayerShapes(std::span<const uint32_t> ids, ShapeLayer layer) {
  INTxHostLayerItem* item = m_layer ? m_layer->GetLayerItem(layer) : nullptr;
  const auto order = inlet::GetService<INTxHostShapeOrder>(m_importer.GetHostDocument());
  if (!item || !order) return;
  const int32_t position = item->GetPositionValue();
  order->Begin(position);
  for (const uint32_t id : ids) order->Insert(id, position);
}

}  // namespace inlet
