/*
 * Reads the host's paragraphs through a cursor and finds the bounds of a table row from their
 * depth and their row end marks. Arrive loads the bag of the paragraph that the cursor has
 * reached. FindRowRange joins a walk back to the row's start with a walk forward to its end.
 */
#include "framework/host_paragraph.h"

namespace inlet {
namespace {

Position FindRowStart(INTxTextStory& text, Position position, uint32_t depth) {
  HostParagraph paragraph(text, position);
  while (paragraph.Previous()) {
    const uint32_t found = paragraph.GetTableDepth();
    // Deeper paragraphs belong to tables nested in the row and are passed over, their row ends
    // included. A shallower one, or a row end at `depth`, lies before the row, so the cursor steps
    // forward again.
    if (!paragraph.IsInTable() || found < depth || (found == depth && paragraph.EndsRow())) {
      paragraph.Next();
      break;
    }
  }
  const auto range = paragraph.GetRange();
  return range ? range->start : kNoPosition;
}

Position FindRowEnd(INTxTextStory& text, Position position, uint32_t depth) {
  HostParagraph paragraph(text, position);
  const auto range = paragraph.SeekRowEnd(depth) ? paragraph.GetRange() : std::nullopt;
  return range ? range->End() : kNoPosition;
}

}  // namespace

HostParagraph::HostParagraph(INTxTextStory& text, Position position) {
  const HRESULT result = text.OpenRange({position, 0}, m_cursor);
  if (m_cursor) Arrive(result);
}

std::optional<TextRange> HostParagraph::GetRange() const {
  TextRange range;
  if (!m_cursor || Failed(m_cursor->GetRange(range))) return std::nullopt;
  return range;
}

lum::NPropertyBagRef HostParagraph::GetRunBag() const {
  lum::NPropertyBagRef bag;
  if (m_cursor) m_cursor->GetCharProperties(bag);
  return bag;
}

bool HostParagraph::SeekRowEnd(uint32_t depth) {
  // The current paragraph is tested before the first move, so a position on the row's end mark
  // finds that mark.
  do {
    if (GetTableDepth() < depth) return false;
    if (GetTableDepth() == depth && EndsRow()) return true;
  } while (Next());
  return false;
}

bool HostParagraph::Arrive(HRESULT move) {
  if (Failed(move)) return false;
  // Cleared on failure, or the bag of the paragraph before would pass for this one's.
  if (Failed(m_cursor->GetParagraphBag(m_bag))) m_bag = {};
  return true;
}

bool IsRowEndBefore(INTxTextStory& text, Position position) {
  HostParagraph paragraph(text, position);
  return paragraph.Previous() && paragraph.EndsRow();
}

std::optional<TextRange> FindRowRange(INTxTextStory& text, Position position, uint32_t depth) {
  const Position start = FindRowStart(text, position, depth);
  const Position end = FindRowEnd(text, position, depth);
  if (start == kNoPosition || end < start) return std::nullopt;
  return TextRange{start, end - start};
}

}  // namespace inlet
