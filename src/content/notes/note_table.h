// The notes of one part by their ids. A reference mostly names the note after the one named before,
// and the ids mostly rise as numbers, so neither needs a hash of every id.
#pragma once

#include <deque>
#include <optional>
#include <unordered_map>

#include "platform/lum/wml/content_item.h"
#include "platform/os/text.h"

namespace inlet {

class NTxNoteTable {
 public:
  /// The contents for a new note, which stay where they are; null when the id is taken.
  wml::WmlContents* Add(const WStr& id);
  /// Null when no note has the id.
  wml::WmlContents* Find(const WStr& id);

 private:
  struct Note {
    WStr id;
    wml::WmlContents contents;
  };

  void IndexAll();
  std::optional<size_t> IndexOf(const WStr& id) const;

  std::deque<Note> m_notes;  // in the order in which they were added
  /// While the ids rise, a search finds them; after that, this index.
  bool m_isRising = true;
  std::unordered_map<WStrView, size_t> m_indexes;
  size_t m_next = 0;  // the note after the one that was found last
};

}  // namespace inlet
