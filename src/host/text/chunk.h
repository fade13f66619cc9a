// A bounded piece of a story's text, with everything that is attached to its characters.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "values/bag_pool.h"

namespace inlet::host {

struct Chunk;
class Story;

/// A place between two characters that follows later insertions.
struct Marker {
  /// The neighbour that it stays with when text is inserted at the place itself.
  enum class Side : uint8_t { Previous, Next };

  Chunk* chunk;
  int32_t offset;
  Side side;
};

/// Offsets count from the chunk's first character. Runs and marks name their bags by an index into
/// the chunk's own few looks, so that each takes four bytes.
struct Chunk {
  /// Offsets are kept in 16 bits: a story splits its chunks long before they grow to this.
  static constexpr int32_t kMostSize = UINT16_MAX;

  struct Run {
    uint16_t end;
    uint16_t look;
  };

  struct ParagraphMark {
    uint16_t offset;
    uint16_t look;
  };

  int32_t Size() const { return static_cast<int32_t>(text.size()); }
  /// The index of the run that holds the character at `offset`.
  size_t RunAt(int32_t offset) const;
  /// The index of the first mark at or after `offset`.
  size_t MarkFrom(int32_t offset) const;
  PooledBag RunBag(size_t run) const { return looks[runs[run].look]; }
  PooledBag MarkBag(size_t mark) const { return looks[marks[mark].look]; }
  void SetMarkBag(size_t mark, PooledBag bag) { marks[mark].look = LookOf(bag); }

  void Insert(int32_t offset, WStrView characters, PooledBag bag);
  void Append(WStrView characters, PooledBag bag);
  /// Appends a character that ends a paragraph.
  void AppendMark(char16_t mark, PooledBag runBag, PooledBag paragraphBag);
  /// Gives the character at `offset` a paragraph mark's bag.
  void InsertMark(int32_t offset, PooledBag bag);
  /// Removes one character that is no paragraph mark.
  void Erase(int32_t offset);
  void Restyle(int32_t start, int32_t end, const std::function<PooledBag(PooledBag)>& change);
  /// Moves everything from `offset` on into an empty chunk.
  void MoveTail(int32_t offset, Chunk& tail);
  /// Gives back the room that is much more than the chunk holds.
  void ShrinkToFit();
  /// Takes room for as many runs, marks and looks as a chunk that is done has.
  void ReserveLike(const Chunk& done);

  Story* story = nullptr;
  size_t index = 0;  // in the story
  WStr text;
  std::vector<Run> runs;
  std::vector<ParagraphMark> marks;
  /// The bags that runs and marks name, after a first that names none. One may be there twice;
  /// unused ones are dropped in time.
  std::vector<PooledBag> looks{nullptr};
  std::vector<Marker*> markers;

 private:
  /// The index of a look that holds `bag`, which it adds where the recent ones lack it.
  uint16_t LookOf(PooledBag bag) {
    const auto place = reinterpret_cast<uintptr_t>(bag) / alignof(lum::NPropertyBagRef);
    uint16_t& recent = m_recentLooks[place % m_recentLooks.size()];
    return looks[recent] == bag ? recent : AddLook(bag, recent);
  }
  uint16_t AddLook(PooledBag bag, uint16_t& recent);
  /// Keeps only the looks that runs and marks name.
  void DropUnusedLooks();
  /// Makes a run start at `offset` and returns its index.
  size_t SplitRunAt(int32_t offset);
  void Shift(size_t firstRun, int32_t offset, int32_t distance);

  /// The looks last added or found, by the address of their bag.
  std::array<uint16_t, 32> m_recentLooks{};
};

}  // namespace inlet::host
