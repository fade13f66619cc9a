#include "framework/importer.h"

#include "content/tables/para_context.h"
#include "drawing/drawing_importer.h"
#include "formatting/fonts/font_registry.h"
#include "formatting/styles/style_sheet_builder.h"
#include "framework/capture_target.h"
#include "framework/exception.h"
#include "framework/host_story_cache.h"
#include "framework/insertion_paragraph_info.h"
#include "framework/threading/threaded_import.h"
#include "framework/warning_collector.h"

namespace inlet {

NTxDocumentImporter::NTxDocumentImporter(INTxImportTarget& target, WStrView formatName,
                                         INTxImportSite* site)
    : m_site(site), m_target(target), m_formatName(formatName), m_mode(target) {
  target.GetHostDocument(m_hostDocument);
  if (!m_hostDocument) throw tu_exception(E_FAIL, "the host gives no document");
  Require(target.GetInsertionPosition(m_insertionPosition), "the host gives no position");
}

NTxDocumentImporter::~NTxDocumentImporter() = default;

HRESULT NTxDocumentImporter::RunImport(const NTxImportSource& source, FormatId format) {
  const auto import = [&] { return Import(source, format); };
  const uint32_t flags = m_hostDocument->GetImportFlags();
  if (!(flags & import_flag::kThreaded) || source.kind != SourceKind::Path) return import();
  return RunThreadedImport(import, m_breakIo, m_site, GetWaitUi(*m_hostDocument, flags));
}

HRESULT NTxDocumentImporter::Import(const NTxImportSource&, FormatId) { return E_NOTIMPL; }

INTxStoryList& NTxDocumentImporter::GetStoryList() {
  if (!m_storyList) RequireService<INTxStoryContainer>(*m_hostDocument)->GetStoryList(m_storyList);
  if (!m_storyList) throw tu_exception(E_FAIL, "the host gives no list of stories");
  return *m_storyList;
}

INTxSectionList* NTxDocumentImporter::FindSectionList() {
  if (!m_sectionList) {
    const auto container = GetService<INTxStoryContainer>(*m_hostDocument);
    if (container) container->GetSectionList(m_sectionList);
  }
  return m_sectionList.Get();
}

void NTxDocumentImporter::AdvanceProgressStage(uint64_t units) {
  if (m_breakIo) m_breakIo->AdvanceStage(units);
}

void NTxDocumentImporter::ReportCharProgress(uint64_t count) {
  if (m_breakIo) m_breakIo->AddUnits(count);
}

NTxCaptureTarget& NTxDocumentImporter::GetCaptureTarget() {
  return GetOrMake(m_captureTarget, *this);
}

NTxFontRegistry& NTxDocumentImporter::GetFontRegistry() { return GetOrMake(m_fontRegistry, *this); }

NTxDrawingImporter& NTxDocumentImporter::GetDrawingImporter() {
  return GetOrMake(m_drawingImporter, *this, GetDrawingCallback());
}

NTxHostStoryCache& NTxDocumentImporter::GetHostStoryCache() {
  return GetOrMake(m_hostStoryCache, *m_hostDocument);
}

NTxStyleSheetBuilder& NTxDocumentImporter::GetStyleSheetBuilder() {
  return GetOrMake(m_styleSheetBuilder, *this);
}

NTxBaseParaContext& NTxDocumentImporter::GetParaContext() {
  if (!m_paraContext) m_paraContext = MakeParaContext(*this);
  return *m_paraContext;
}

NTxWarningCollector& NTxDocumentImporter::GetWarningCollector() {
  return GetOrMake(m_warningCollector, *m_hostDocument);
}

void NTxDocumentImporter::FinishMembers() {
  if (m_styleSheetBuilder) m_styleSheetBuilder->FinishDeferredStyles();
  EndStory();
  if (m_warningCollector) m_warningCollector->ShowImportWarnings();
}

}  // namespace inlet
