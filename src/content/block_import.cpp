/*
 * Sends an item that stands between paragraphs to the importer for its kind, and walks lists of
 * such items in document order. The kind alone decides the cast, so an item must really be of the
 * type that its kind announces. The dispatch itself does not look at cancellation: the list walk
 * checks between items, and whoever hands over single items has to check for it.
 */
#include "content/block_import.h"

#include "content/controls/control_import.h"
#include "content/paragraph_import.h"
#include "content/part_stream.h"
#include "content/ranges/range_import.h"
#include "content/revisions/sdt_revision_marks.h"
#include "content/revisions/tracked_content.h"
#include "content/tables/table_import.h"
#include "framework/dx_document.h"
#include "platform/lum/wml/controls/content_control.h"
#include "platform/lum/wml/paragraph.h"
#include "platform/lum/wml/revisions/ins_del.h"
#include "platform/lum/wml/table/table.h"

namespace inlet {

void ImportBlockItem(NDxDocument& document, wml::WmlContentItem& item) {
  using enum wml::ContentKind;
  switch (item.kind) {
    case Paragraph: ImportParagraph(document, item.As<wml::WmlParagraph>()); break;
    case Table: ImportTable(document, item.As<wml::WmlTable>()); break;
    case PartStream: ImportAltChunk(document, item.As<wml::WmlAltChunk>()); break;
    case BookmarkStart:
    case BookmarkEnd:
    case PermStart:
    case PermEnd:
    case CommentRangeStart:
    case CommentRangeEnd: ImportRangeMark(document, item, nullptr); break;
    case ContentControl: ImportBlockSdt(document, item.As<wml::WmlContentControl>()); break;
    case Ins:
    case Del:
    case MoveTo:
    case MoveFrom: ImportRevisionContainer(document, item.As<wml::WmlInsDel>(), nullptr); break;
    case SdtInsRevStart:
    case SdtInsRevEnd:
    case SdtDelRevStart:
    case SdtDelRevEnd: ImportSdtRevMark(document, item.As<wml::WmlSdtRevMark>(), nullptr); break;
    // Rows and cells have kinds of their own but no case here, so one that arrives is skipped
    // without an error.
    default: break;
  }
}

void ImportBlockItems(NDxDocument& document, wml::WmlContents& items) {
  for (const auto& item : items) {
    // Checked before each item: a cancel during the third of five items leaves out the last two.
    if (document.IsCancelled()) return;
    ImportBlockItem(document, *item);
  }
}

}  // namespace inlet
