/*
 * Turns a collected paragraph into host text: the items pass through a visitor in the order they
 * were added, then the mark follows if the paragraph was closed. Outside a host-managed insert,
 * the paragraph's own frame is settled before the first item.
 */
#include "framework/paragraph_writer.h"

#include "framework/frames/frame_stack.h"
#include "framework/frames/story_frames.h"
#include "framework/importer.h"
#include "framework/pending_paragraph.h"
#include "framework/run_writer.h"
#include "platform/host/properties/paragraph.h"

namespace inlet {
namespace {

struct ItemWriter {
  void operator()(const std::unique_ptr<NTxRunList>& runList) const {
    FlushRunList(importer, story, *runList);
  }
  void operator()(const std::unique_ptr<NTxRangeMarker>& marker) const {
    marker->Place(importer, story);
  }
  void operator()(const ComPtr<IStream>& content) const { importer.InsertContentStream(*content); }

  NTxDocumentImporter& importer;
  NTxStoryContext& story;
};

void WriteMark(NTxStoryContext& story, NTxPendingParagraph& pending) {
  if (!pending.bag) pending.bag = lum::NPropertyBagRef(GetDefaultParagraphTemplate());
  if (pending.hasMarkProperties) {
    pending.bag.SetWithParent(paragraph::kEndKind, paragraph::EndKind::Flagged);
  }
  // The paragraph's bag is given up here, so its properties must not be read from the pending
  // paragraph afterwards.
  story.InsertMarkInFrame(pending.GetMarkRunBag(), std::move(pending.bag));
}

void Flush(NTxDocumentImporter& importer, NTxStoryContext& story, NTxPendingParagraph& paragraph) {
  bool isCancelled = false;
  paragraph.ForEachItem([&](NTxParaItem& item) {
    // `ForEachItem` has no early exit, so the flag turns the remaining visits into no-ops and
    // stops asking the importer once it has said yes.
    if (isCancelled || (isCancelled = importer.IsCancelled())) return;
    std::visit(ItemWriter{importer, story}, item);
  });
  if (paragraph.IsClosed()) WriteMark(story, paragraph);
}

}  // namespace

void WriteIntoStory(NTxDocumentImporter& importer, NTxStoryContext& story,
                    NTxPendingParagraph& paragraph) {
  if (paragraph.IsEmpty() || importer.IsCancelled()) return;
  if (importer.GetImportMode().IsHostManagedInsert()) return Flush(importer, story, paragraph);

  // In a table the row has the frame. Elsewhere a null frame stays, to cancel that of a style.
  const bool isInTable = story.GetParaFrameStack().IsInTable();
  std::optional<ParagraphFrameScope> frame;
  if (isInTable || HasOwnFrame(paragraph.bag)) {
    // The scope gets the bag while the frame is still in it, so this must precede the removal. It
    // lasts until the function returns, which keeps items and mark inside it.
    if (!isInTable) frame.emplace(importer, paragraph.bag);
    RemoveOwnFrame(paragraph.bag);
  }
  Flush(importer, story, paragraph);
}

}  // namespace inlet
