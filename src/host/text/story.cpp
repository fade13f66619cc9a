/*
 * Holds a story's text in a row of chunks that is never empty, and turns positions into a chunk
 * and an offset within it. Single places are found with `Locate`, and longer ranges are walked
 * slice by slice. A change of length must be reported to `Resized` before a split or another
 * lookup, since the chunk starts and the story's end are worked out from what it records. Chunks
 * are held by pointer, so references to them stay good while the list grows.
 */
#include "host/text/story.h"

#include <algorithm>
#include <utility>

namespace inlet::host {
namespace {

/// Appending starts a new chunk at this size; a chunk that grows to twice as much is split.
constexpr int32_t kChunkSize = 1024;
/// A chunk that text is appended to is mostly done a little past its size, then trimmed: it takes
/// this room at once, in place of growing through every power of two.
constexpr size_t kAppendRoom = kChunkSize + kChunkSize / 4;
// A chunk under twice the size takes one more piece of at most the size before it is split.
static_assert(3 * kChunkSize <= Chunk::kMostSize);

}  // namespace

Story::Story(StoryKind kind) : m_kind(kind), m_base(static_cast<int32_t>(kind) * kSpan) {
  AddChunk(0, m_base);
}

// The first slice starts at the located offset and later ones at 0. A chunk emptied by `Erase`
// stays in the list and is passed over.
template <class Visitor>
void Story::ForEachSlice(TextRange range, Visitor visit) const {
  if (range.length == 0) return;
  const Place first = Locate(range.start);
  int32_t offset = first.offset;
  for (size_t index = first.chunk.index; range.length > 0; ++index, offset = 0) {
    Chunk& chunk = *m_chunks[index];
    const int32_t length = std::min(range.length, chunk.Size() - offset);
    if (length > 0) visit(chunk, offset, offset + length);
    range.length -= length;
  }
}

// Text goes in by pieces of at most 1024, so 2500 characters make pieces of 1024, 1024 and 452.
// The place is looked up again for each piece, as the one before may have split the chunk.
void Story::Insert(Position position, WStrView text, PooledBag bag) {
  for (size_t done = 0; done < text.size(); done += kChunkSize) {
    const Position at = position + static_cast<int32_t>(done);
    const WStrView piece = text.substr(done, kChunkSize);
    const auto length = static_cast<int32_t>(piece.size());
    // Most text is written at the end, where no chunk has to be found or split.
    if (at == GetRange().End()) {
      Chunk& chunk = ChunkToAppendTo();
      chunk.Append(piece, bag);
      Resized(chunk, length);
      continue;
    }
    const auto [chunk, offset] = Locate(at);
    chunk.Insert(offset, piece, bag);
    Resized(chunk, length);
    SplitIfOversized(chunk);
  }
}

// The character and the record of its mark are two steps in the chunk but one character of text,
// so `Resized` is told 1.
void Story::InsertMark(Position position, char16_t mark, PooledBag runBag, PooledBag paragraphBag) {
  if (position == GetRange().End()) {
    Chunk& chunk = ChunkToAppendTo();
    chunk.AppendMark(mark, runBag, paragraphBag);
    Resized(chunk, 1);
    return;
  }
  const auto [chunk, offset] = Locate(position);
  chunk.Insert(offset, {&mark, 1}, runBag);
  chunk.InsertMark(offset, paragraphBag);
  Resized(chunk, 1);
  SplitIfOversized(chunk);
}

void Story::Erase(Position position) {
  const auto [chunk, offset] = Locate(position);
  chunk.Erase(offset);
  Resized(chunk, -1);
}

void Story::Restyle(TextRange range, const std::function<PooledBag(PooledBag)>& change) {
  ForEachSlice(
      range, [&](Chunk& chunk, int32_t start, int32_t end) { chunk.Restyle(start, end, change); });
}

bool Story::SetParagraphBag(Position position, PooledBag bag) {
  const auto [chunk, mark] = FindMark(position);
  if (chunk) chunk->SetMarkBag(mark, bag);
  return chunk != nullptr;
}

char16_t Story::CharAt(Position position) const {
  const auto [chunk, offset] = Locate(position);
  return chunk.text[offset];
}

const lum::NPropertyBagRef& Story::BagAt(Position position) const {
  const auto [chunk, offset] = Locate(position);
  return *chunk.RunBag(chunk.RunAt(offset));
}

WStr Story::GetText(TextRange range) const {
  WStr text;
  ForEachSlice(range, [&](const Chunk& chunk, int32_t start, int32_t end) {
    text.append(chunk.text, start, end - start);
  });
  return text;
}

// The paragraph starts after the last mark before the position, which may lie several chunks back,
// or at the story's base if there is none. With marks at offsets 4 and 9 of the first chunk,
// offset 7 gives 5 up to 10, and offset 4, the mark itself, gives 0 up to 5.
Paragraph Story::ParagraphAt(Position position) const {
  const Place place = Locate(position);
  size_t index = place.chunk.index;
  size_t marksBefore = place.chunk.MarkFrom(place.offset);
  while (marksBefore == 0 && index > 0) marksBefore = m_chunks[--index]->marks.size();
  const Position start = marksBefore == 0
                             ? m_base
                             : StartOf(index) + m_chunks[index]->marks[marksBefore - 1].offset + 1;

  const auto [chunk, mark] = FindMark(position);
  if (!chunk) return {{start, GetRange().End() - start}, nullptr};
  const Position end = StartOf(chunk->index) + chunk->marks[mark].offset + 1;
  return {{start, end - start}, chunk->MarkBag(mark)};
}

PooledBag Story::ParagraphBagAt(Position position) const {
  const auto [chunk, mark] = FindMark(position);
  return chunk ? chunk->MarkBag(mark) : nullptr;
}

// Each step jumps to the end of the paragraph just visited. That is always further on while the
// position is before the story's end, so the range must not reach past it.
void Story::ForEachParagraph(TextRange range,
                             const std::function<void(const Paragraph&)>& visit) const {
  for (Position position = range.start; position < range.End();) {
    const Paragraph paragraph = ParagraphAt(position);
    visit(paragraph);
    position = paragraph.range.End();
  }
}

void Story::ForEachRun(
    TextRange range,
    const std::function<void(WStrView, const lum::NPropertyBagRef&)>& visit) const {
  WStr text;
  PooledBag bag = nullptr;
  ForEachSlice(range, [&](const Chunk& chunk, int32_t start, int32_t end) {
    for (size_t run = chunk.RunAt(start); start < end; ++run) {
      // Bags are compared by address, and a stretch goes on across chunk borders while the bag
      // stays the same. The visitor's view is good only during the call.
      if (bag && chunk.RunBag(run) != bag) visit(std::exchange(text, {}), *bag);
      bag = chunk.RunBag(run);
      const int32_t runEnd = std::min<int32_t>(end, chunk.runs[run].end);
      text.append(chunk.text, start, runEnd - start);
      start = runEnd;
    }
  });
  // The last stretch has no change of bag after it to send it out. An empty range leaves `bag`
  // null and visits nothing.
  if (bag) visit(text, *bag);
}

const Marker& Story::AddMarker(Position position, Marker::Side side) {
  const auto [chunk, offset] = Locate(position);
  // Two markers at one place on one side move alike, so the newest one there serves again: the
  // end of one range is most often the start of the next.
  if (!chunk.markers.empty()) {
    const Marker& last = *chunk.markers.back();
    if (last.offset == offset && last.side == side) return last;
  }
  // A deque does not move its elements when it grows at the end, so the pointers held by chunks
  // and callers stay valid.
  m_markers.push_back({&chunk, offset, side});
  chunk.markers.push_back(&m_markers.back());
  return m_markers.back();
}

// The last chunk is tried first. Otherwise the search keeps the start of `low` at or before the
// position and that of `high` after it: with starts 0, 1024 and 2048, position 1500 gives the
// second chunk and offset 476.
Story::Place Story::Locate(Position position) const {
  size_t low = m_chunks.size() - 1;
  if (position < StartOf(low)) {
    size_t high = std::exchange(low, 0);
    while (high - low > 1) {
      const size_t middle = low + (high - low) / 2;
      (StartOf(middle) <= position ? low : high) = middle;
    }
  }
  return {*m_chunks[low], position - StartOf(low)};
}

Chunk& Story::ChunkToAppendTo() {
  Chunk& last = *m_chunks.back();
  if (last.Size() < kChunkSize) return last;
  last.ShrinkToFit();
  Chunk& next = AddChunk(m_chunks.size(), GetRange().End());
  next.text.reserve(kAppendRoom);
  next.ReserveLike(last);
  return next;
}

// Starts before `m_firstShifted` are stored true. The border is moved to just after the changed
// chunk using the old shift, and only then does the shift grow. From 0, 1024, 2048, adding 5 to
// the first chunk and 3 to the second stores 1029 for the second and leaves 2048 for the third,
// read with a shift of 8 as 2056.
void Story::Resized(const Chunk& chunk, int32_t distance) {
  m_length += distance;
  const size_t next = chunk.index + 1;
  for (; m_firstShifted < next; ++m_firstShifted) m_starts[m_firstShifted] += m_shift;
  for (; m_firstShifted > next; --m_firstShifted) m_starts[m_firstShifted - 1] -= m_shift;
  m_shift += distance;
}

// The chunk holds 2048 to 3071 characters here and keeps 1024, so the tail is again under twice
// the size. The story's length does not change, so `Resized` is not called.
void Story::SplitIfOversized(Chunk& chunk) {
  if (chunk.Size() < 2 * kChunkSize) return;
  chunk.MoveTail(kChunkSize, AddChunk(chunk.index + 1, StartOf(chunk.index) + kChunkSize));
  chunk.ShrinkToFit();
}

// `start` is the true position. Past the border it is stored less the shift, so that `StartOf`
// gives it back. Later chunks are renumbered because markers find their positions through the
// chunk's index.
Chunk& Story::AddChunk(size_t index, Position start) {
  if (index < m_firstShifted) ++m_firstShifted;
  m_starts.insert(m_starts.begin() + index, index >= m_firstShifted ? start - m_shift : start);
  m_chunks.insert(m_chunks.begin() + index, std::make_unique<Chunk>());
  m_chunks[index]->story = this;
  for (size_t later = index; later < m_chunks.size(); ++later) m_chunks[later]->index = later;
  return *m_chunks[index];
}

std::pair<Chunk*, size_t> Story::FindMark(Position position) const {
  const auto [first, offset] = Locate(position);
  size_t mark = first.MarkFrom(offset);
  for (size_t index = first.index; index < m_chunks.size(); ++index, mark = 0) {
    if (mark < m_chunks[index]->marks.size()) return {m_chunks[index].get(), mark};
  }
  return {nullptr, 0};
}

}  // namespace inlet::host
