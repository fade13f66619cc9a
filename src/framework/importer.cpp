/*
 * Gathers what one import needs from the host and hands it to the rest of the import. The
 * constructor takes the document and the insertion position, and RunImport then runs the virtual
 * Import, directly or on a thread. Host services and helper members are fetched or built at their
 * first request and kept, so a feature that the document does not use costs nothing. FinishMembers
 * closes the helpers that came into being and must run while a story is still open.
 */
#include "framework/importer.h"

#include "content/controls/sdt_context.h"
#include "content/custom_xml/custom_xml_markup.h"
#include "content/fields/field_builder.h"
#include "content/notes/note_references.h"
#include "content/ranges/range_managers.h"
#include "content/revisions/sdt_revision_manager.h"
#include "content/tables/para_context.h"
#include "drawing/drawing_importer.h"
#include "formatting/fonts/font_registry.h"
#include "formatting/settings/settings_sink.h"
#include "formatting/styles/style_sheet_builder.h"
#include "formatting/text_effects/effect_pool.h"
#include "framework/capture_target.h"
#include "framework/exception.h"
#include "framework/host_story_cache.h"
#include "framework/insertion_paragraph_info.h"
#include "framework/threading/threaded_import.h"
#include "framework/warning_collector.h"
#include "values/parsers.h"

namespace inlet {

NTxDocumentImporter::NTxDocumentImporter(INTxImportTarget& target, WStrView formatName,
                                         INTxImportSite* site)
    : m_site(site), m_target(target), m_formatName(formatName), m_mode(target) {
  target.GetHostDocument(m_hostDocument);
  if (!m_hostDocument) throw tu_exception(E_FAIL, "the host gives no document");
  Require(target.GetInsertionPosition(m_insertionPosition), "the host gives no position");
}

// Defined here because the header only forward-declares the members' types, and unique_ptr needs
// the complete type to delete them.
NTxDocumentImporter::~NTxDocumentImporter() = default;

HRESULT NTxDocumentImporter::RunImport(const NTxImportSource& source, FormatId format) {
  // Captures the source and the format by reference, so the callable must not outlive this call.
  const auto import = [&] { return Import(source, format); };
  const uint32_t flags = m_hostDocument->GetImportFlags();
  // Both conditions must hold for a thread: a source that is not a path is imported directly even
  // when the host sets the threaded flag.
  if (!(flags & import_flag::kThreaded) || source.kind != SourceKind::Path) return import();
  return RunThreadedImport(import, m_breakIo, m_site, GetWaitUi(*m_hostDocument, flags));
}

HRESULT NTxDocumentImporter::Import(const NTxImportSource&, FormatId) { return E_NOTIMPL; }

INTxStoryList& NTxDocumentImporter::GetStoryList() {
  if (!m_storyList) RequireService<INTxStoryContainer>(*m_hostDocument)->GetStoryList(m_storyList);
  if (!m_storyList) throw tu_exception(E_FAIL, "the host gives no list of stories");
  return *m_storyList;
}

INTxTextStory& NTxDocumentImporter::GetTextStory() {
  if (!m_textStory) m_textStory = RequireService<INTxTextStory>(*m_hostDocument);
  return *m_textStory;
}

INTxSectionList* NTxDocumentImporter::FindSectionList() {
  // A missing list is not remembered, so each call asks again until the host gives one.
  if (!m_sectionList) {
    const auto container = GetService<INTxStoryContainer>(*m_hostDocument);
    if (container) container->GetSectionList(m_sectionList);
  }
  return m_sectionList.Get();
}

TextRange NTxDocumentImporter::GetStoryRange(StoryKind kind) {
  TextRange range;
  Require(GetStoryList().GetStoryRange(kind, range), "the host lacks a story");
  return range;
}

AuthorIndex NTxDocumentImporter::GetAuthorIndex(WStrView name, AuthorKind kind, WStrView initials) {
  AuthorIndex index = kNoAuthor;
  if (IsCancelled()) return index;
  if (!m_authors) m_authors = GetService<INTxAuthorService>(*m_hostDocument);
  // Only comments have initials, and their author may already be known from a tracked change.
  if (m_authors && (Failed(m_authors->FindAuthor(name, index)) || !initials.empty())) {
    m_authors->AddAuthor(name, kind, initials, index);
  }
  return index;
}

double NTxDocumentImporter::ParseChangeDate(WStrView text) {
  if (text != m_lastDateText) {
    // Parsed before the text is stored: if the parse throws, the old text and the old date still
    // belong together.
    m_lastDate = ParseXsdDateTime(text);
    m_lastDateText = text;
  }
  return m_lastDate;
}

void NTxDocumentImporter::PushFieldRecord(bool isLocked, FieldType type) {
  // Throws when no story is open. The field is filed under the story's kind and not under the
  // story itself, so stories of one kind share their fields.
  GetFieldBuilder().PushField(GetCurrentStory().GetKind(), isLocked, type);
}

int32_t NTxDocumentImporter::GetHostCompatibilityVersion() {
  // An optional marks whether the host was asked, so a version of 0 is kept like any other.
  if (!m_compatibilityVersion) m_compatibilityVersion = m_hostDocument->GetCompatibilityVersion();
  return *m_compatibilityVersion;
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

NTxEffectPool& NTxDocumentImporter::GetEffectPool() { return GetOrMake(m_effectPool); }

NTxFontRegistry& NTxDocumentImporter::GetFontRegistry() { return GetOrMake(m_fontRegistry, *this); }

NTxCustomXmlMarkup& NTxDocumentImporter::GetCustomXmlMarkup() {
  return GetOrMake(m_customXmlMarkup, *this);
}

NTxSdtContext& NTxDocumentImporter::GetSdtContext() { return GetOrMake(m_sdtContext, *this); }

NTxDocxSdtRevManager& NTxDocumentImporter::GetSdtRevManager() {
  return GetOrMake(m_sdtRevManager, *this);
}

NTxDrawingImporter& NTxDocumentImporter::GetDrawingImporter() {
  // The callback is an argument and so is fetched on every call, even when the drawing importer
  // exists already. It is pure virtual here, so this must not be called from this class's
  // constructor or destructor.
  return GetOrMake(m_drawingImporter, *this, GetDrawingCallback());
}

NTxFieldBuilder& NTxDocumentImporter::GetFieldBuilder() {
  return GetOrMake(m_fieldBuilder, *m_hostDocument);
}

NTxNoteReferences& NTxDocumentImporter::GetNoteReferences() {
  return GetOrMake(m_noteReferences, *this);
}

NTxSettingsSink& NTxDocumentImporter::GetSettingsSink() { return GetOrMake(m_settingsSink, *this); }

NTxHostStoryCache& NTxDocumentImporter::GetHostStoryCache() {
  return GetOrMake(m_hostStoryCache, *m_hostDocument);
}

NTxStyleSheetBuilder& NTxDocumentImporter::GetStyleSheetBuilder() {
  return GetOrMake(m_styleSheetBuilder, *this);
}

NTxBaseParaContext& NTxDocumentImporter::GetParaContext() {
  // GetOrMake builds exactly the declared type; here MakeParaContext supplies the object instead.
  if (!m_paraContext) m_paraContext = MakeParaContext(*this);
  return *m_paraContext;
}

NTxWarningCollector& NTxDocumentImporter::GetWarningCollector() {
  return GetOrMake(m_warningCollector, *m_hostDocument);
}

void NTxDocumentImporter::CreateRangeManagers() {
  // A second call replaces the managers, and a pointer taken earlier from GetRangeManagers then
  // dangles.
  m_rangeManagers = NTxRangeManagers::Create(*this);
}

void NTxDocumentImporter::FinishMembers() {
  // The pointers are tested directly, since the getters would build a member just to finish it.
  // The members finish before EndStory takes the current story off the stack, and the warnings
  // come last so that they include those added by the steps before.
  if (m_styleSheetBuilder) m_styleSheetBuilder->FinishDeferredStyles();
  if (m_noteReferences) m_noteReferences->FinishNotes();
  if (m_customXmlMarkup) m_customXmlMarkup->Finish();
  if (m_sdtContext) m_sdtContext->ApplyDataBindings();
  if (m_settingsSink) m_settingsSink->Finish();
  EndStory();
  if (m_warningCollector) m_warningCollector->ShowImportWarnings();
}

}  // namespace inlet
