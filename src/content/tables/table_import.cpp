#include "content/tables/table_import.h"

#include <algorithm>

#include "content/block_import.h"
#include "content/controls/control_extent.h"
#include "content/controls/control_import.h"
#include "content/controls/open_sdt_stack.h"
#include "content/tables/para_context.h"
#include "content/tables/table_bags.h"
#include "content/tables/table_stack.h"
#include "formatting/tables/table_position.h"
#include "framework/dx_document.h"
#include "framework/frames/story_frames.h"
#include "framework/insertion_frame_check.h"
#include "framework/pending_paragraph.h"
#include "platform/host/properties/run.h"
#include "platform/host/properties/table.h"
#include "platform/lum/wml/controls/content_control.h"
#include "platform/os/scope_exit.h"

namespace inlet {
namespace {

using enum wml::ContentKind;
using lum::NPropertyBagRef;

/// Gives a variable a value for one scope.
template <class T>
auto Override(T& variable, std::type_identity_t<T> value) {
  return ScopeExit([&variable, former = std::exchange(variable, value)] { variable = former; });
}

/// What may stand between rows and between cells.
bool IsMark(wml::ContentKind kind) {
  constexpr wml::ContentKind kMarks[] = {BookmarkStart,  BookmarkEnd,    PermStart,
                                         PermEnd,        SdtInsRevStart, SdtInsRevEnd,
                                         SdtDelRevStart, SdtDelRevEnd};
  return std::ranges::count(kMarks, kind) != 0;
}

/// The first or the last item of `kind`, looking through content controls.
const wml::WmlContentItem* FindEdgeItem(const wml::WmlContents& items, wml::ContentKind kind,
                                        bool isLast) {
  for (size_t i = 0; i < items.size(); ++i) {
    const wml::WmlContentItem& item = *items[isLast ? items.size() - 1 - i : i];
    if (item.kind == kind) return &item;
    if (item.kind != ContentControl) continue;
    const wml::WmlContents& wrapped = item.As<wml::WmlContentControl>().contents;
    if (const auto* found = FindEdgeItem(wrapped, kind, isLast)) return found;
  }
  return nullptr;
}

/// Imports the marks and the content controls among `items`, and calls
/// `import(item, isFirst, isLast)` for each row or cell, in a control or not.
template <class Import>
void WalkItems(NDxDocument& document, wml::WmlContents& items, wml::ContentKind kind,
               Import import) {
  const wml::WmlContentItem* first = FindEdgeItem(items, kind, false);
  const wml::WmlContentItem* last = FindEdgeItem(items, kind, true);
  const auto importItem = [&](wml::WmlContentItem& item) {
    if (item.kind == kind) {
      import(item, &item == first, &item == last);
    } else if (IsMark(item.kind)) {
      ImportBlockItem(document, item);
    }
  };
  const ControlLevel level = kind == Row ? ControlLevel::Rows : ControlLevel::Cells;
  for (const auto& item : items) {
    if (document.IsCancelled()) return;
    if (item->kind == ContentControl) {
      ImportBlockSdt(document, item->As<wml::WmlContentControl>(), level, std::cref(importItem));
    } else {
      importItem(*item);
    }
  }
}

void ImportRows(NDxDocument& document, wml::WmlContents& items, CellPlace& place) {
  WalkItems(document, items, Row, [&](wml::WmlContentItem& row, bool isFirst, bool isLast) {
    place = {.isFirstRow = isFirst, .isLastRow = isLast};
    ImportTableRow(document, row.As<wml::WmlTableRow>());
  });
}

void ImportCells(NDxDocument& document, wml::WmlContents& items, CellPlace& place) {
  WalkItems(document, items, Cell, [&](wml::WmlContentItem& cell, bool isFirst, bool isLast) {
    place.isFirstCell = isFirst;
    place.isLastCell = isLast;
    ImportTableCell(document, cell.As<wml::WmlTableCell>());
  });
}

void ImportCellContent(NDxDocument& document, wml::WmlContents& items) {
  auto& queuedSets = document.GetTableStack().queuedParagraphSets;
  const ScopeExit dropUnused([&] { queuedSets.clear(); });
  for (const auto& item : items) {
    if (document.IsCancelled()) return;
    switch (item->kind) {
      case ParagraphProperties:
        queuedSets.push_back(item->As<wml::WmlCellParagraphPr>().properties.get());
        break;
      case CommentRangeStart:
      case CommentRangeEnd: break;
      default: ImportBlockItem(document, *item);
    }
  }
}

}  // namespace

// A content-only import has no story, and so no table marks to write: it only visits the text.

void ImportTable(NDxDocument& document, wml::WmlTable& table) {
  if (!CheckTablePaste(document) || table.contents.empty()) return;
  NTxTableRecord record{table};
  const auto restore = Override(document.GetTableStack().innermost, &record);
  if (!document.HasCurrentStory()) return ImportRows(document, table.contents, record.place);

  NPropertyBagRef tableBag(GetDefaultTableTemplate());
  if (table.properties) ConvertTablePositionProperties(*table.properties, tableBag);
  NTxStoryContext& story = document.GetCurrentStory();
  document.GetParaContext().OnTableStart(story, tableBag);
  ImportRows(document, table.contents, record.place);
  document.GetParaContext().OnTableEnd(story);
}

void ImportTableRow(NDxDocument& document, wml::WmlTableRow& row) {
  NTxTableRecord* open = document.GetTableStack().innermost;
  if (!open || open->row || row.contents.empty()) return;
  NTxRowRecord record{row, GetFirstGridPlace(open->table, row)};
  const auto restore = Override(open->row, &record);
  if (!document.HasCurrentStory()) return ImportCells(document, row.contents, open->place);

  const ParagraphFrameScope frame(document, BuildLeadingFrameBag(document, row));
  const NTxTableStyleContext style = MakeRowStyleContext(document, open->table, row);
  NPropertyBagRef markBag(GetDefaultRunTemplate());
  NTxStoryContext& story = document.GetCurrentStory();
  document.GetParaContext().OnRowStart(story, BuildRowBag(document, *open, markBag));
  ImportCells(document, row.contents, open->place);

  NTxPendingParagraph rowEnd;
  rowEnd.AddParagraphEnd(std::move(markBag));
  document.GetParaContext().OnRowEnd(story, rowEnd);
}

void ImportTableCell(NDxDocument& document, wml::WmlTableCell& cell) {
  NTxTableRecord* open = document.GetTableStack().innermost;
  if (!open || !open->row || open->row->hasOpenCell || cell.contents.empty()) return;
  const auto restore = Override(open->row->hasOpenCell, true);
  if (!document.HasCurrentStory()) return ImportCellContent(document, cell.contents);

  const NTxTableStyleContext style =
      MakeCellStyleContext(document, open->table, open->row->row, cell);
  NTxStoryContext& story = document.GetCurrentStory();
  const Position start = story.GetAbsolutePosition();
  document.GetParaContext().OnCellStart(story, BuildCellBag(document, *open, cell));
  NTxOpenSdtStack& controls = document.GetOpenSdtStack();
  if (!IsMergeContinuation(cell)) controls.WritePendingStarts();
  ImportCellContent(document, cell.contents);
  controls.CloseSdtsAtCellEnd(cell);
  document.GetParaContext().OnCellEnd(story, start);
}

}  // namespace inlet
