// The containers of tracked content that are open while their content is imported.
#pragma once

#include <array>
#include <optional>

#include "platform/host/properties/records.h"
#include "platform/host/text.h"

namespace inlet {

enum class RevisionKind { Insert, Delete, MoveTo, MoveFrom };

/// The innermost open container of each kind in one story.
class OpenRevisions {
 public:
  std::optional<ChangeRecord>& operator[](RevisionKind kind) {
    return m_changes[static_cast<size_t>(kind)];
  }

 private:
  std::array<std::optional<ChangeRecord>, 4> m_changes;
};

/// A note or a text box that is imported in the middle of a container does not see it.
class NTxRevisionStack {
 public:
  OpenRevisions& Of(StoryKind story) { return m_stories[static_cast<size_t>(story)]; }

 private:
  std::array<OpenRevisions, kStoryKindCount> m_stories;
};

}  // namespace inlet
