#include "content/tables/table_import.h"

#include <algorithm>

#include "content/block_import.h"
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

/// Imports the marks among `items`, and calls `import(index, isFirst, isLast)` for each item that
/// is of `kind` or a content control.
template <class Import>
void WalkItems(NDxDocument& document, wml::WmlContents& items, wml::ContentKind kind,
               Import import) {
  const auto isPart = [&](const auto& item) {
    return item->kind == kind || item->kind == ContentControl;
  };
  const size_t end = items.rend() - std::find_if(items.rbegin(), items.rend(), isPart);
  bool isFirst = true;
  for (size_t i = 0; i < items.size() && !document.IsCancelled(); ++i) {
    if (isPart(items[i])) {
      import(i, std::exchange(isFirst, false), i + 1 == end);
    } else if (IsMark(items[i]->kind)) {
      ImportBlockItem(document, *items[i]);
    }
  }
}

void ImportRows(NDxDocument& document, wml::WmlContents& items, CellPlace& place) {
  WalkItems(document, items, Row, [&](size_t index, bool isFirst, bool isLast) {
    place = {.isFirstRow = isFirst, .isLastRow = isLast};
    if (items[index]->kind == Row)
      ImportTableRow(document, items[index]->As<wml::WmlTableRow>());
    else
      ImportBlockItem(document, *items[index]);
  });
}

void ImportCells(NDxDocument& document, wml::WmlContents& items, CellPlace& place) {
  WalkItems(document, items, Cell, [&](size_t index, bool isFirst, bool isLast) {
    place.isFirstCell = isFirst;
    place.isLastCell = isLast;
    if (items[index]->kind == Cell)
      ImportTableCell(document, items[index]->As<wml::WmlTableCell>());
    else
      ImportBlockItem(document, *items[index]);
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
  ImportCellContent(document, cell.contents);
  document.GetParaContext().OnCellEnd(story, start);
}

}  // namespace inlet
