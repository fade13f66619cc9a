/*
 * Walks a story paragraph by paragraph and reads text and properties at the current position. A
 * move that fails leaves the position as it was, so a caller can step until it gets E_FAIL.
 */
#include "host/text/paragraph_cursor.h"

#include <algorithm>

#include "host/call_gate.h"

namespace inlet::host {

HRESULT ParagraphCursor::Seek(Position position) {
  ADMIT_CALL();
  // The end itself is allowed, although no character stands there; GetCharProperties refuses it at
  // the end of the story.
  if (position < Bounds().start || position > Bounds().End()) return E_FAIL;
  m_position = position;
  return S_OK;
}

HRESULT ParagraphCursor::NextParagraph() {
  ADMIT_CALL();
  const Position next = m_story.ParagraphAt(m_position).range.End();
  if (next >= Bounds().End()) return E_FAIL;
  m_position = next;
  return S_OK;
}

HRESULT ParagraphCursor::PreviousParagraph() {
  ADMIT_CALL();
  const Position start = m_story.ParagraphAt(m_position).range.start;
  if (start <= Bounds().start) return E_FAIL;
  // The character before a paragraph's start belongs to the preceding paragraph, so looking that
  // up gives its start.
  m_position = m_story.ParagraphAt(start - 1).range.start;
  return S_OK;
}

HRESULT ParagraphCursor::GetRange(TextRange& range) {
  ADMIT_CALL();
  range = m_story.ParagraphAt(m_position).range;
  return S_OK;
}

HRESULT ParagraphCursor::GetParagraphBag(lum::NPropertyBagRef& bag) {
  ADMIT_CALL();
  const PooledBag found = m_story.ParagraphBagAt(m_position);
  bag = found ? *found : lum::NPropertyBagRef();
  return S_OK;
}

HRESULT ParagraphCursor::GetCharProperties(lum::NPropertyBagRef& bag) {
  ADMIT_CALL();
  if (m_position >= m_story.GetRange().End()) return E_FAIL;
  bag = m_story.BagAt(m_position);
  return S_OK;
}

HRESULT ParagraphCursor::ReadText(int32_t count, WStr& text) {
  ADMIT_CALL();
  // With the bounds ending at 20 and the position at 15, a count of 10 reads 5 characters. A
  // negative count reads none.
  text = m_story.GetText({m_position, std::max(0, std::min(count, Bounds().End() - m_position))});
  return S_OK;
}

}  // namespace inlet::host
