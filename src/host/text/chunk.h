// A bounded piece of a story's text, with everything that is attached to its characters.
#pragma once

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

/// Offsets count from the chunk's first character.
struct Chunk {
  struct Run {
    int32_t end;
    PooledBag bag;
  };

  struct ParagraphMark {
    int32_t offset;
    PooledBag bag;
  };

  int32_t Size() const { return static_cast<int32_t>(text.size()); }
  /// The index of the run that holds the character at `offset`.
  size_t RunAt(int32_t offset) const;
  /// The index of the first mark at or after `offset`.
  size_t MarkFrom(int32_t offset) const;

  void Insert(int32_t offset, WStrView characters, PooledBag bag);
  /// Gives the character at `offset` a paragraph mark's bag.
  void InsertMark(int32_t offset, PooledBag bag);
  /// Removes one character that is no paragraph mark.
  void Erase(int32_t offset);
  void Restyle(int32_t start, int32_t end, const std::function<PooledBag(PooledBag)>& change);
  /// Moves everything from `offset` on into an empty chunk.
  void MoveTail(int32_t offset, Chunk& tail);
  void ShrinkToFit();

  Story* story = nullptr;
  size_t index = 0;  // in the story
  WStr text;
  std::vector<Run> runs;
  std::vector<ParagraphMark> marks;
  std::vector<Marker*> markers;

 private:
  /// Makes a run start at `offset` and returns its index.
  size_t SplitRunAt(int32_t offset);
  void Shift(size_t firstRun, int32_t offset, int32_t distance);
};

}  // namespace inlet::host
