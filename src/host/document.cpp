/*
 * Makes one story of each kind and then the services, and answers most questions by passing them
 * to the service that keeps the data. A service is reached by interface id through GetInterface,
 * which no longer finds a withdrawn id, or by type through Get, which still does.
 */
#include "host/document.h"

#include "host/application.h"
#include "host/call_gate.h"
#include "host/customization/customization_service.h"
#include "host/objects/object_service.h"
#include "host/settings/document_settings.h"
#include "host/styles/style_sheet.h"
#include "host/theme/theme.h"
#include "platform/lum/chart/chart_host.h"

namespace inlet::host {

Document::Document(ComPtr<Application> application) : m_application(std::move(application)) {
  for (int kind = 0; kind < kStoryKindCount; ++kind) {
    m_stories[kind] = std::make_unique<Story>(static_cast<StoryKind>(kind));
  }
  // This comes last because a service may receive this document in its constructor and ask it for
  // a story at once.
  OfferServices(*this);
}

Document::~Document() {
  // A service may rely on those that were offered before it.
  while (!m_services.empty()) m_services.pop_back();
}

HRESULT Document::GetInterface(const GUID& iid, void** service) {
  *service = nullptr;
  ADMIT_CALL();
  const auto found = m_offered.find(iid);
  // The map holds bare pointers, so the reference that the caller receives is the one
  // QueryInterface adds.
  return found == m_offered.end() ? E_NOINTERFACE : found->second->QueryInterface(iid, service);
}

HRESULT Document::GetApplication(ComPtr<INTxHostApplication>& application) {
  ADMIT_CALL();
  application = m_application;
  return S_OK;
}

HRESULT Document::GetTextFrameObject(ComPtr<IUnknown>& object) {
  ADMIT_CALL();
  object = m_textFrame;
  return S_OK;
}

bool Document::QueryStyleZeroState() {
  // A style sheet without a Normal style gives false here, the same as an unchanged one.
  Style* const normal = Get<StyleSheet>().Find(BuiltinStyle::Normal);
  return normal && (normal->Flags() & style_flag::kChanged) != 0;
}

int32_t Document::GetCompatibilityVersion() {
  return Get<DocumentSettings>().GetBag().Get(setting::kCompatibilityVersion);
}

HRESULT Document::GetDrawingDocument(ComPtr<INTxHostDrawingDocument>& drawingDocument) {
  ADMIT_CALL();
  // One Theme object serves both as the drawing document and as the theme object.
  drawingDocument = &Get<Theme>();
  return S_OK;
}

HRESULT Document::GetThemeObject(ComPtr<INTxHostTheme>& theme) {
  ADMIT_CALL();
  theme = &Get<Theme>();
  return S_OK;
}

chart::INChartHost* Document::GetChartHost() {
  void* host = nullptr;
  if (Failed(GetInterface(chart::INChartHost::kIid, &host))) return nullptr;
  // The document keeps the service alive.
  auto* chartHost = static_cast<chart::INChartHost*>(host);
  // Gives back the reference that GetInterface added, so the result is borrowed and the caller
  // must not release it.
  chartHost->Release();
  return chartHost;
}

drawing::SchemeColorMapping* Document::GetSchemeColorMapping() {
  return &Get<Theme>().GetMapping();
}

ThemeFontLanguages* Document::GetThemeFontLanguages() {
  return &Get<DocumentSettings>().GetThemeFontLanguages();
}

HRESULT Document::GetObjectFactory(ComPtr<INTxHostObjectFactory>& factory) {
  ADMIT_CALL();
  factory = &Get<ObjectService>();
  return S_OK;
}

HRESULT Document::GetDocumentPath(Bstr& path) {
  ADMIT_CALL();
  path = Bstr(m_path);
  return S_OK;
}

HRESULT Document::AddExtDataShape(INTxHostShape& shape) {
  ADMIT_CALL();
  // The set tells whether the pointer is new, so a shape named again keeps its first place in the
  // list.
  if (m_isExtDataShape.insert(&shape).second) m_extDataShapes.push_back(&shape);
  return S_OK;
}

HRESULT Document::SetCustomUi(IStream& content, uint32_t which) {
  return Get<CustomizationService>().SetRibbon(content, which);
}

HRESULT Document::AddCustomUiImage(WStrView relationshipId, IStream& content) {
  return Get<CustomizationService>().AddRibbonImage(relationshipId, content);
}

HRESULT Document::GetWaitTitle(WStr& title) {
  ADMIT_CALL();
  title = m_waitTitle;
  return S_OK;
}

}  // namespace inlet::host
