// A range of a story that follows later insertions.
#pragma once

#include <algorithm>

#include "host/text/story.h"

namespace inlet::host {

/// An insertion at its end never lengthens it. One at its start pushes it along, unless it is
/// empty or was made to take such text in.
class TrackedRange {
 public:
  enum class AtStart { Moves, Grows };

  TrackedRange(Story& story, TextRange range, AtStart atStart = AtStart::Moves)
      : m_start(&story.AddMarker(range.start, range.length > 0 && atStart == AtStart::Moves
                                                  ? Marker::Side::Next
                                                  : Marker::Side::Previous)),
        m_end(range.length > 0 ? &story.AddMarker(range.End(), Marker::Side::Previous) : m_start) {}

  /// Markers move only among the chunks of their own story.
  Story& GetStory() const { return *m_start->chunk->story; }

  TextRange Get() const {
    const Story& story = GetStory();
    const Position start = story.PositionOf(*m_start);
    return {start, std::max(0, story.PositionOf(*m_end) - start)};
  }

 private:
  const Marker* m_start;
  const Marker* m_end;
};

}  // namespace inlet::host
