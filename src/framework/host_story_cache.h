// The host's collections of ranges, each asked for once.
#pragma once

#include <map>

#include "platform/host/document.h"
#include "platform/host/ranges.h"

namespace inlet {

class NTxHostStoryCache {
 public:
  explicit NTxHostStoryCache(INTxHostDocument& hostDocument);

  /// Throws when the host does not have it.
  INTxHostStory& GetStory(HostStoryId id);
  /// Null when the host does not have it and does not make it.
  INTxHostStory* FindOrCreateStory(HostStoryId id);
  /// Null when the host refuses the range.
  ComPtr<INTxHostRange> CreateRange(HostStoryId id, TextRange range);

 private:
  ComPtr<INTxStoryCollection> m_collection;
  std::map<HostStoryId, ComPtr<INTxHostStory>> m_stories;
};

/// The collection that holds each note, header, comment or text box of a kind.
HostStoryId MapStoryKindToHostStoryId(StoryKind kind);

}  // namespace inlet
