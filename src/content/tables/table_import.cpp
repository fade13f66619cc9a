/*
 * Drives a table from its start to its end and reports each step to the paragraph context. The
 * constructor opens the table, TakeLeadingRows may run in between, and Finish imports the rest and
 * closes it; the first-row flag, styles and row bags last across these calls. Each row is opened,
 * its cells are walked, and a paragraph with the row's mark closes it. Without a story the same
 * walk visits only the content, and a table that is not accepted is not walked.
 */
#include "content/tables/table_import.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "content/block_import.h"
#include "content/controls/control_extent.h"
#include "content/controls/control_import.h"
#include "content/controls/open_sdt_stack.h"
#include "content/revisions/tracked_content.h"
#include "content/tables/cell_bags.h"
#include "content/tables/para_context.h"
#include "content/tables/table_bags.h"
#include "formatting/tables/table_position.h"
#include "framework/dx_document.h"
#include "framework/frames/story_frames.h"
#include "framework/insertion_frame_check.h"
#include "framework/pending_paragraph.h"
#include "platform/host/properties/table.h"
#include "platform/lum/wml/controls/content_control.h"
#include "platform/lum/wml/revisions/ins_del.h"
#include "platform/os/scope_exit.h"

namespace inlet {
namespace {

using enum wml::ContentKind;
using lum::NPropertyBagRef;

/// What may stand between rows and between cells.
bool IsMark(wml::ContentKind kind) {
  constexpr wml::ContentKind kMarks[] = {BookmarkStart,  BookmarkEnd,    PermStart,
                                         PermEnd,        SdtInsRevStart, SdtInsRevEnd,
                                         SdtDelRevStart, SdtDelRevEnd};
  return std::ranges::count(kMarks, kind) != 0;
}

/// The last item of `kind`, looking through controls and tracked containers.
const wml::WmlContentItem* FindLastItem(const wml::WmlContents& items, wml::ContentKind kind) {
  // Searched from the back at every level, so the first hit is the last item. For row A, a control
  // around row B, then a bookmark, the result is B; a container without a match lets the search go
  // on.
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if ((*item)->kind == kind) return item->get();
    const wml::WmlContents* wrapped = FindWrappedItems(**item);
    if (const auto* found = wrapped ? FindLastItem(*wrapped, kind) : nullptr) return found;
  }
  return nullptr;
}

/// Imports the marks, controls and tracked containers among `items`, and calls
/// `import(item, isLast)` for each row or cell, wrapped or not.
template <class Import>
void WalkItems(NDxDocument& document, wml::WmlContents& items, wml::ContentKind kind,
               Import import) {
  // Found before the walk, because a row or cell must know that it is the last before it is
  // imported. The comparison is by address, so it also works for a wrapped item.
  const wml::WmlContentItem* last = FindLastItem(items, kind);
  const ControlLevel level = kind == Row ? ControlLevel::Rows : ControlLevel::Cells;
  // Declared ahead of the lambda, which passes it on for the items inside controls and containers.
  // Those come back to importOne, so nesting of any depth gets the same treatment.
  ItemImporter importItem;
  const auto importOne = [&](wml::WmlContentItem& item) {
    if (item.kind == kind) {
      import(item, &item == last);
    } else if (item.kind == ContentControl) {
      ImportBlockSdt(document, item.As<wml::WmlContentControl>(), level, importItem);
    } else if (FindWrappedItems(item)) {
      // Controls wrap items too, so their branch has to stand before this one; otherwise a control
      // would be cast to WmlInsDel.
      ImportRevisionContainer(document, item.As<wml::WmlInsDel>(), importItem);
    } else if (IsMark(item.kind)) {
      ImportBlockItem(document, item);
    }
  };
  // Held by reference, the walk costs no allocation for each row and each row's cells.
  importItem = std::ref(importOne);
  for (const auto& item : items) {
    if (document.IsCancelled()) return;
    importOne(*item);
  }
}

/// Items of a cell that write nothing of their own.
bool IsSilentInCell(wml::ContentKind kind) {
  return kind == ParagraphProperties || kind == CommentRangeStart || kind == CommentRangeEnd;
}

/// Has the mark of the cell's last paragraph, where it is the last item to write, end the cell.
void ImportCellContent(NDxDocument& document, wml::WmlContents& items,
                       NTxStoryContext* story = nullptr) {
  // A paragraph followed only by comment range marks still ends the cell. If a table or a bookmark
  // comes last, no paragraph is told to.
  const auto lastWriting = std::ranges::find_if_not(items.rbegin(), items.rend(), IsSilentInCell,
                                                    &wml::WmlContentItem::kind);
  const wml::WmlContentItem* endingParagraph =
      story && lastWriting != items.rend() && (*lastWriting)->kind == Paragraph ? lastWriting->get()
                                                                                : nullptr;

  auto& queuedSets = document.GetQueuedParagraphSets();
  // Property sets wait in the document for a following paragraph. Those left over must not reach
  // the next cell, so they are dropped on the early return of a cancelled import as well.
  const ScopeExit dropUnused([&] { queuedSets.clear(); });
  for (const auto& item : items) {
    if (document.IsCancelled()) return;
    switch (item->kind) {
      case ParagraphProperties:
        queuedSets.push_back(item->As<wml::WmlCellParagraphPr>().properties.get());
        break;
      case CommentRangeStart:
      case CommentRangeEnd: break;
      default:
        // Announced before the import, as the paragraph's mark is written during it.
        if (item.get() == endingParagraph) story->ExpectCellEnd();
        ImportBlockItem(document, *item);
    }
  }
}

}  // namespace

TableImport::TableImport(NDxDocument& document, wml::WmlTable& table)
    : m_document(document),
      m_items(table.contents),
      m_record{table},
      m_story(document.HasCurrentStory() ? &document.GetCurrentStory() : nullptr),
      m_isAccepted(CheckTablePaste(document) && !table.contents.empty()) {
  // An empty table counts as not accepted, so it gets neither a start nor an end.
  if (!m_isAccepted || !m_story) return;
  m_styles = FindTableStyles(document, table);
  NPropertyBagRef tableBag(GetDefaultTableTemplate());
  if (table.properties) ConvertTablePositionProperties(*table.properties, tableBag);
  document.GetParaContext().OnTableStart(*m_story, tableBag);
}

void TableImport::TakeLeadingRows() {
  if (m_isAccepted) ImportRows(/*endsTable=*/false);
  // Cleared even when the table is not accepted, so that its rows do not pile up. This empties the
  // table's own contents, to which m_items refers.
  m_items.clear();
}

void TableImport::Finish() {
  if (!m_isAccepted) return;
  ImportRows(/*endsTable=*/true);
  // The only call that matches the constructor's OnTableStart. It is reached after a cancelled
  // walk too.
  if (m_story) m_document.GetParaContext().OnTableEnd(*m_story);
}

void TableImport::ImportRows(bool endsTable) {
  WalkItems(m_document, m_items, Row, [&](wml::WmlContentItem& row, bool isLast) {
    // With two leading rows and one left for Finish, only the first has isFirstRow and only the
    // third isLastRow: the second is the last of its batch, but endsTable is false there.
    m_record.place = {.isFirstRow = !std::exchange(m_hasRow, true),
                      .isLastRow = isLast && endsTable};
    ImportRow(row.As<wml::WmlTableRow>());
  });
}

void TableImport::ImportRow(wml::WmlTableRow& row) {
  if (row.contents.empty()) return;
  if (!m_story) return ImportCells(row);

  // Stays in force until the function returns, so the paragraph that ends the row lies in the
  // frame as well.
  const ParagraphFrameScope frame(m_document, BuildLeadingFrameBag(m_document, row));
  const NTxTableStyleContext style = MakeRowStyleContext(m_document, m_styles, row);
  NPropertyBagRef markBag;
  // Build fills markBag here, though it is used only after the cells.
  m_document.GetParaContext().OnRowStart(
      *m_story,
      m_rowBags.Build(m_document, m_record, row, style.Entry() ? &style : nullptr, markBag));
  ImportCells(row);

  NTxPendingParagraph rowEnd;
  rowEnd.AddParagraphEnd(std::move(markBag));
  m_document.GetParaContext().OnRowEnd(*m_story, rowEnd);
}

void TableImport::ImportCells(wml::WmlTableRow& row) {
  m_record.gridPlace = GetFirstGridPlace(m_record.table, row);
  // The cell bags are built from m_record, so the place must be right before each cell. Tables
  // nested in a cell have a TableImport and a record of their own and leave this one untouched.
  m_record.place.isFirstCell = true;
  WalkItems(m_document, row.contents, Cell, [&](wml::WmlContentItem& cell, bool isLast) {
    m_record.place.isLastCell = isLast;
    ImportCell(row, cell.As<wml::WmlTableCell>());
    m_record.place.isFirstCell = false;
  });
}

void TableImport::ImportCell(const wml::WmlTableRow& row, wml::WmlTableCell& cell) {
  if (cell.contents.empty()) return;
  if (!m_story) return ImportCellContent(m_document, cell.contents);

  const std::optional<NTxTableStyleContext> style =
      MakeCellStyleContext(m_document, m_styles, row, cell);
  const Position start = m_story->GetAbsolutePosition();
  m_document.GetParaContext().OnCellStart(
      *m_story,
      m_document.GetCellBags().Build(m_document, m_record, cell, style ? &*style : nullptr));
  NTxOpenSdtStack& controls = m_document.GetOpenSdtStack();
  // In a cell that continues a merge, the starts of controls are left pending.
  if (!IsMergeContinuation(cell)) controls.WritePendingStarts();
  ImportCellContent(m_document, cell.contents, m_story);
  // Controls are closed before the cell's end is reported, while the story still stands in the
  // cell.
  controls.CloseSdtsAtCellEnd(cell);
  m_document.GetParaContext().OnCellEnd(*m_story, start);
}

void ImportTable(NDxDocument& document, wml::WmlTable& table) {
  TableImport(document, table).Finish();
}

}  // namespace inlet
