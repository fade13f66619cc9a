// The text of one kind of story: characters with their bags, paragraph marks, and markers.
//
// It is kept in chunks, so an insertion touches only the chunk that it falls in. The starts of the
// chunks after that one are corrected lazily, like the text after the gap of a gap buffer.
#pragma once

#include <deque>
#include <memory>

#include "host/text/chunk.h"
#include "platform/host/text.h"

namespace inlet::host {

struct Paragraph {
  TextRange range;  // with the mark
  PooledBag bag;    // null for the text after the last mark
};

/// Positions are the document's own. Callers keep them within the story.
class Story {
 public:
  /// The positions that each kind of story has to itself.
  static constexpr int32_t kSpan = 1 << 28;

  explicit Story(StoryKind kind);
  /// Its chunks point back at it.
  Story(const Story&) = delete;
  Story& operator=(const Story&) = delete;

  StoryKind GetKind() const { return m_kind; }
  TextRange GetRange() const { return {m_base, m_length}; }
  bool HasRoomFor(size_t count) const { return count < static_cast<size_t>(kSpan - m_length); }

  void Insert(Position position, WStrView text, PooledBag bag);
  /// `mark` is `kParagraphMark` or `kSectionBreak`.
  void InsertMark(Position position, char16_t mark, PooledBag runBag, PooledBag paragraphBag);
  /// Removes one character that is no paragraph mark.
  void Erase(Position position);
  void Restyle(TextRange range, const std::function<PooledBag(PooledBag)>& change);
  /// False when no mark ends the paragraph at `position`.
  bool SetParagraphBag(Position position, PooledBag bag);

  char16_t CharAt(Position position) const;
  const lum::NPropertyBagRef& BagAt(Position position) const;
  WStr GetText(TextRange range) const;
  Paragraph ParagraphAt(Position position) const;
  /// The bag of the paragraph at the position, without finding where it starts.
  PooledBag ParagraphBagAt(Position position) const;

  /// Visits the paragraphs that start in the range.
  void ForEachParagraph(TextRange range, const std::function<void(const Paragraph&)>& visit) const;
  /// Visits each longest stretch of the range that has one bag.
  void ForEachRun(TextRange range,
                  const std::function<void(WStrView, const lum::NPropertyBagRef&)>& visit) const;

  /// The marker lives as long as the story. It may be one that an earlier call gave.
  const Marker& AddMarker(Position position, Marker::Side side);
  Position PositionOf(const Marker& marker) const {
    return StartOf(marker.chunk->index) + marker.offset;
  }

 private:
  struct Place {
    Chunk& chunk;
    int32_t offset;
  };

  Position StartOf(size_t chunk) const {
    return m_starts[chunk] + (chunk >= m_firstShifted ? m_shift : 0);
  }
  /// At the border of two chunks it is the later one's first place.
  Place Locate(Position position) const;
  /// The last chunk, or a new one after it where it is full.
  Chunk& ChunkToAppendTo();
  void Resized(const Chunk& chunk, int32_t distance);
  void SplitIfOversized(Chunk& chunk);
  Chunk& AddChunk(size_t index, Position start);
  /// The first mark at or after a position: its chunk, or null, and its index there.
  std::pair<Chunk*, size_t> FindMark(Position position) const;
  /// Visits the part of each chunk that lies in the range, as the chunk and two offsets.
  template <class Visitor>
  void ForEachSlice(TextRange range, Visitor visit) const;

  StoryKind m_kind;
  Position m_base;
  int32_t m_length = 0;
  std::vector<std::unique_ptr<Chunk>> m_chunks;
  std::vector<Position> m_starts;  // from `m_firstShifted` on they are short by `m_shift`
  size_t m_firstShifted = 0;
  int32_t m_shift = 0;
  std::deque<Marker> m_markers;
};

}  // namespace inlet::host
