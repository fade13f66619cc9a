#include "framework/paragraph_writer.h"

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

void WriteMark(NTxStoryContext& story, NTxPendingParagraph& pending, const NTxRunList& closing) {
  if (!pending.bag) pending.bag = lum::NPropertyBagRef(GetDefaultParagraphTemplate());
  if (pending.hasMarkProperties) {
    pending.bag.SetWithParent(paragraph::kEndKind, paragraph::EndKind::Flagged);
  }
  story.InsertParagraphMark(closing.bag, pending.bag);
}

void Flush(NTxDocumentImporter& importer, NTxStoryContext& story, NTxPendingParagraph& paragraph) {
  for (NTxParaItem& item : paragraph.Items()) {
    if (importer.IsCancelled()) break;
    std::visit(ItemWriter{importer, story}, item);
  }
  if (const NTxRunList* closing = paragraph.GetClosingRunList()) {
    WriteMark(story, paragraph, *closing);
  }
}

}  // namespace

void WriteIntoStory(NTxDocumentImporter& importer, NTxStoryContext& story,
                    NTxPendingParagraph& paragraph) {
  if (paragraph.Items().empty() || importer.IsCancelled()) return;
  Flush(importer, story, paragraph);
}

}  // namespace inlet
