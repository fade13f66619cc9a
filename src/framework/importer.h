// The object that one import revolves around. It holds the host's interfaces, the open stories,
// and the members that are made on first use and live until the import ends.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "customization/vba/container_reader.h"
#include "framework/import_mode.h"
#include "framework/story_context.h"
#include "platform/host/authors.h"
#include "platform/host/document.h"
#include "platform/host/progress.h"
#include "platform/host/ranges.h"
#include "platform/lum/wml/content_item.h"
#include "platform/os/storage.h"

namespace inlet {

struct INTxDrawingCallBack;
class NTxBaseParaContext;
class NTxCaptureTarget;
class NTxEffectPool;
class NTxFieldBuilder;
class NTxFontRegistry;
class NTxDrawingImporter;
class NTxCustomXmlMarkup;
class NTxDocxSdtRevManager;
class NTxHostStoryCache;
class NTxInsertionParagraphInfo;
class NTxNoteReferences;
class NTxPendingParagraph;
class NTxRangeManagers;
class NTxSettingsSink;
class NTxSdtContext;
class NTxStyleSheetBuilder;
class NTxWarningCollector;
enum class FieldType : uint8_t;
struct NTxNoteKey;

/// The host's side of an import; it knows no file format.
class NTxDocumentImporter {
 public:
  /// `site` may be null. The target and the site must outlive the importer.
  NTxDocumentImporter(INTxImportTarget& target, WStrView formatName, INTxImportSite* site);
  NTxDocumentImporter(const NTxDocumentImporter&) = delete;
  NTxDocumentImporter& operator=(const NTxDocumentImporter&) = delete;
  virtual ~NTxDocumentImporter();

  HRESULT RunImport(const NTxImportSource& source, FormatId format);
  /// The import itself, on whichever thread `RunImport` chose.
  virtual HRESULT Import(const NTxImportSource& source, FormatId format);
  /// These write a note's content into the current story, in a format that has notes.
  virtual void ImportFootnoteContent(const NTxNoteKey& /*key*/) {}
  virtual void ImportEndnoteContent(const NTxNoteKey& /*key*/) {}
  /// Writes the content of a text box into the current story, and may take its items.
  virtual void ImportTextBoxContent(wml::WmlContents& /*content*/) {}

  // The host

  INTxImportSite* GetImportSite() const { return m_site; }
  INTxImportTarget& GetImportTarget() const { return m_target; }
  INTxHostDocument& GetHostDocument() const { return *m_hostDocument; }
  INTxStoryList& GetStoryList();
  /// Asked of the host once; every story writes through it.
  INTxTextStory& GetTextStory();
  /// The host is asked once, so not to be called before the settings are read.
  int32_t GetHostCompatibilityVersion();
  /// Null when the host gives none.
  INTxSectionList* FindSectionList();
  /// All the text of one kind, as the host has it now.
  TextRange GetStoryRange(StoryKind kind);
  const NTxImportMode& GetImportMode() const { return m_mode; }
  Position GetInsertionPosition() const { return m_insertionPosition; }
  /// The nesting word of the place where the import began.
  uint32_t GetInsertionPointState() const { return m_insertionPointState; }
  /// Null unless the import pastes or inserts into a cell.
  const NTxInsertionParagraphInfo* GetInsertionParagraphInfo() const {
    return m_insertionInfo.get();
  }
  WStrView GetFormatName() const { return m_formatName; }
  /// Adds a person whom the host does not know yet. `kNoAuthor` once the import is cancelled, and
  /// when the host keeps no list.
  AuthorIndex GetAuthorIndex(WStrView name, AuthorKind kind, WStrView initials = {});
  /// Remembers the last one, since tracked changes and comments that follow each other tend to
  /// share their date.
  double ParseChangeDate(WStrView text);

  // Progress and cancel. Only a threaded import has a progress object.

  IBreakIO* GetBreakIO() const { return m_breakIo.Get(); }
  bool IsCancelled() const { return m_breakIo && m_breakIo->IsCancelled(); }
  /// What a content callback answers: whether the read may go on.
  HRESULT CancelResult() const { return IsCancelled() ? kCancelled : S_OK; }
  void AdvanceProgressStage(uint64_t units);
  void ReportCharProgress(uint64_t count);

  // Stories. The first that is begun receives the import; each later one is a new note, header,
  // comment or text box.

  /// Begins the story at the target's insertion position, in the tables and frame of that place.
  void BeginMainStory();
  /// `kNoPosition` appends to the text of that kind.
  void BeginStory(StoryKind kind, Position position = kNoPosition);
  /// Closes the current story's last paragraph. A new story gives the host's object for it.
  ComPtr<INTxHostRange> EndStory();
  bool HasCurrentStory() const { return !m_stories.empty(); }
  /// Throws when no story is open, as in a content-only import.
  NTxStoryContext& GetCurrentStory() const;

  /// Writes a paragraph into the current story, or captures its formatting.
  void WriteParagraph(NTxPendingParagraph& paragraph);
  /// Has the host insert another document at the current position of the main story.
  void InsertContentStream(IStream& content);
  /// Announces a field whose begin is being queued for the current story.
  void PushFieldRecord(bool isLocked, FieldType type);
  /// Null in a content-only import.
  NTxRangeManagers* GetRangeManagers() const { return m_rangeManagers.get(); }
  /// Hands the host a copy of the macros to keep, then reads from them the indexes of the form
  /// controls. Without a site neither happens; failures are silent.
  void SetVbaProjectStorage(IStorage& project, const ChargeUnpacked& charge);

  /// Resolves what a drawing refers to in its file.
  virtual INTxDrawingCallBack& GetDrawingCallback() = 0;

  // Members made on first use

  NTxCaptureTarget& GetCaptureTarget();
  NTxEffectPool& GetEffectPool();
  NTxFieldBuilder& GetFieldBuilder();
  NTxFontRegistry& GetFontRegistry();
  NTxDrawingImporter& GetDrawingImporter();
  NTxCustomXmlMarkup& GetCustomXmlMarkup();
  NTxSdtContext& GetSdtContext();
  NTxDocxSdtRevManager& GetSdtRevManager();
  NTxHostStoryCache& GetHostStoryCache();
  NTxBaseParaContext& GetParaContext();
  NTxNoteReferences& GetNoteReferences();
  NTxSettingsSink& GetSettingsSink();
  NTxStyleSheetBuilder& GetStyleSheetBuilder();
  NTxWarningCollector& GetWarningCollector();

 protected:
  template <class Member, class... Arguments>
  static Member& GetOrMake(std::unique_ptr<Member>& member, Arguments&&... arguments) {
    if (!member) member = std::make_unique<Member>(std::forward<Arguments>(arguments)...);
    return *member;
  }

  void CreateRangeManagers();
  /// Finishes the members that exist, then ends the current story and shows the warnings.
  void FinishMembers();

 private:
  INTxImportSite* m_site;
  INTxImportTarget& m_target;
  WStr m_formatName;
  ComPtr<INTxHostDocument> m_hostDocument;
  ComPtr<INTxStoryList> m_storyList;
  ComPtr<INTxTextStory> m_textStory;
  std::optional<int32_t> m_compatibilityVersion;
  ComPtr<INTxSectionList> m_sectionList;
  ComPtr<INTxAuthorService> m_authors;
  WStr m_lastDateText;
  double m_lastDate = 0;
  NTxImportMode m_mode;
  Position m_insertionPosition = kNoPosition;
  uint32_t m_insertionPointState = 0;
  std::unique_ptr<NTxInsertionParagraphInfo> m_insertionInfo;
  ComPtr<IBreakIO> m_breakIo;
  std::vector<std::unique_ptr<NTxStoryContext>> m_stories;

  std::unique_ptr<NTxCaptureTarget> m_captureTarget;
  std::unique_ptr<NTxEffectPool> m_effectPool;
  std::unique_ptr<NTxFieldBuilder> m_fieldBuilder;
  std::unique_ptr<NTxFontRegistry> m_fontRegistry;
  std::unique_ptr<NTxDrawingImporter> m_drawingImporter;
  std::unique_ptr<NTxCustomXmlMarkup> m_customXmlMarkup;
  std::unique_ptr<NTxSdtContext> m_sdtContext;
  std::unique_ptr<NTxDocxSdtRevManager> m_sdtRevManager;
  std::unique_ptr<NTxHostStoryCache> m_hostStoryCache;
  std::unique_ptr<NTxBaseParaContext> m_paraContext;
  std::unique_ptr<NTxNoteReferences> m_noteReferences;
  std::unique_ptr<NTxRangeManagers> m_rangeManagers;
  std::unique_ptr<NTxSettingsSink> m_settingsSink;
  std::unique_ptr<NTxStyleSheetBuilder> m_styleSheetBuilder;
  std::unique_ptr<NTxWarningCollector> m_warningCollector;
};

/// What a story may hold besides text.
enum class StoryItem { NoteReference, Section, CommentMark, Drawing };

/// The main story takes everything and a header or footer takes drawings. A content-only import
/// has no story and takes none of these.
bool IsItemAllowedInCurrentStory(const NTxDocumentImporter& importer, StoryItem item);

}  // namespace inlet
