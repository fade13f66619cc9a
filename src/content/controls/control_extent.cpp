/*
 * Answers questions about where the content of a control starts and ends by searching the model
 * tree, without changing it. The searches descend through tables, rows, cells and wrappers by
 * recursion, and pass over items that write no text. Cells that continue a vertical merge are
 * avoided as long as there is another candidate.
 */
#include "content/controls/control_extent.h"

#include <algorithm>

#include "platform/lum/wml/controls/content_control.h"
#include "platform/lum/wml/paragraph.h"
#include "platform/lum/wml/revisions/ins_del.h"
#include "platform/lum/wml/table/table.h"

namespace inlet {
namespace {

using enum wml::ContentKind;

/// The items of a container; null for any other item.
const wml::WmlContents* ContentsOf(const wml::WmlContentItem& item) {
  switch (item.kind) {
    case Table: return &item.As<wml::WmlTable>().contents;
    case Row: return &item.As<wml::WmlTableRow>().contents;
    case Cell: return &item.As<wml::WmlTableCell>().contents;
    default: return FindWrappedItems(item);
  }
}

/// Range marks write nothing between paragraphs, and neither does an empty container. An empty
/// control counts all the same: the one around it ends after it.
bool WritesText(const wml::WmlContentItem& item) {
  if (item.kind == Paragraph || item.kind == PartStream) return true;
  const wml::WmlContents* contents = ContentsOf(item);
  return contents && (!contents->empty() || item.kind == ContentControl);
}

// Searches backwards for the last item that writes text and does not continue a merge. Of three
// cells where only the third continues one, the second is the answer; if all three do, it is the
// third.
const wml::WmlContentItem* FindLastContent(const wml::WmlContents& contents) {
  const wml::WmlContentItem* lastContinuation = nullptr;
  for (auto item = contents.rbegin(); item != contents.rend(); ++item) {
    if (!WritesText(**item)) continue;
    if (!IsMergeContinuation(**item)) return item->get();
    if (!lastContinuation) lastContinuation = item->get();
  }
  return lastContinuation;
}

}  // namespace

const wml::WmlContents* FindWrappedItems(const wml::WmlContentItem& item) {
  switch (item.kind) {
    case ContentControl: return &item.As<wml::WmlContentControl>().contents;
    case Ins:
    case Del:
    case MoveTo:
    case MoveFrom: return &item.As<wml::WmlInsDel>().contents;
    default: return nullptr;
  }
}

bool IsMergeContinuation(const wml::WmlContentItem& item) {
  // The kind is tested before the cast. A cell must have its properties set, as they are read
  // without a null check.
  return item.kind == Cell &&
         item.As<wml::WmlTableCell>().properties->verticalMerge == wml::VerticalMerge::Continue;
}

bool StartsWithMergedRow(const wml::WmlContents& contents) {
  if (contents.empty()) return false;
  const wml::WmlContentItem& first = *contents.front();
  // Only the first item counts, so an empty wrapper in front of a merged row makes the answer
  // false.
  if (const auto* wrapped = FindWrappedItems(first)) return StartsWithMergedRow(*wrapped);
  if (first.kind != Row) return false;
  for (const auto& item : *ContentsOf(first)) {
    // Range marks and empty cells at the start of the row are passed over; the first item that
    // writes text decides.
    if (WritesText(*item)) return IsMergeContinuation(*item);
  }
  return false;
}

bool HoldsCell(const wml::WmlContents& contents) {
  return std::ranges::any_of(contents, [](const auto& item) {
    // A cell is judged by its own contents and not searched further, so cells of a table nested in
    // it play no part. The dereference below relies on the test before it: rows and wrappers are
    // sure to have contents.
    if (item->kind == Cell) return WritesText(*item);
    return (item->kind == Row || FindWrappedItems(*item)) && HoldsCell(*ContentsOf(*item));
  });
}

const wml::WmlContentItem* FindClosingItem(const wml::WmlContents& contents) {
  const wml::WmlContentItem* last = FindLastContent(contents);
  if (!last || last->kind == PartStream) return nullptr;
  if (last->kind == Paragraph) return last;
  // Whatever gets this far has contents, since FindLastContent picks nothing else but paragraphs
  // and embedded documents, both dealt with above.
  const wml::WmlContentItem* inner = FindClosingItem(*ContentsOf(*last));
  // The recursion unwinds from the inside, so the innermost cell fills in for a missing paragraph,
  // and the levels around it hand that cell up unchanged. With no cell on the way, null goes up
  // instead.
  return !inner && last->kind == Cell ? last : inner;
}

}  // namespace inlet
