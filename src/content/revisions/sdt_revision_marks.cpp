/*
 * Turns each mark around an inserted or deleted content control into a range marker, which hands
 * it to the importer's revision manager once it is placed. Inside a paragraph the marker is
 * queued; elsewhere it is placed at once. The manager is told the kind of the story that is
 * current at the placing, not at the reading.
 */
#include "content/revisions/sdt_revision_marks.h"

#include "content/revisions/sdt_revision_manager.h"
#include "framework/dx_document.h"
#include "framework/pending_paragraph.h"
#include "platform/lum/wml/revisions/ins_del.h"

namespace inlet {
namespace {

class StartMarker final : public NTxRangeMarker {
 public:
  explicit StartMarker(NTxDocxSdtRevStart start) : m_start(std::move(start)) {}

  // Moves the start out of the marker, so that a marker can be placed only once.
  void Place(NTxDocumentImporter& importer, NTxStoryContext& story) override {
    importer.GetSdtRevManager().OnStart(std::move(m_start), story.GetKind());
  }

 private:
  NTxDocxSdtRevStart m_start;
};

class EndMarker final : public NTxRangeMarker {
 public:
  explicit EndMarker(NTxDocxSdtRevEnd end) : m_end(end) {}

  void Place(NTxDocumentImporter& importer, NTxStoryContext& story) override {
    importer.GetSdtRevManager().OnEnd(m_end, story.GetKind());
  }

 private:
  NTxDocxSdtRevEnd m_end;
};

std::unique_ptr<NTxRangeMarker> MakeMarker(wml::WmlSdtRevMark& mark) {
  using enum wml::ContentKind;
  const bool isInsert = mark.kind == SdtInsRevStart || mark.kind == SdtInsRevEnd;
  const SdtRevVariant variant = isInsert ? SdtRevVariant::Insert : SdtRevVariant::Delete;
  if (mark.kind == SdtInsRevEnd || mark.kind == SdtDelRevEnd) {
    return std::make_unique<EndMarker>(NTxDocxSdtRevEnd{variant, *mark.change.id});
  }
  return std::make_unique<StartMarker>(NTxDocxSdtRevStart{variant, std::move(mark.change)});
}

}  // namespace

void ImportSdtRevMark(NDxDocument& document, wml::WmlSdtRevMark& mark,
                      NTxPendingParagraph* paragraph) {
  // MakeMarker reads the id of an end mark unchecked, and the direct placing needs a story, so a
  // mark that lacks either is dropped here.
  if (!mark.change.id || !document.HasCurrentStory()) return;
  std::unique_ptr<NTxRangeMarker> marker = MakeMarker(mark);
  if (paragraph) {
    paragraph->AddMarker(std::move(marker));
  } else {
    marker->Place(document, document.GetCurrentStory());
  }
}

}  // namespace inlet
