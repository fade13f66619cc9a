#include "content/notes/note_table.h"

#include <algorithm>

namespace inlet {
namespace {

/// By length first, so that numbers rise as their values do.
bool Precedes(WStrView a, WStrView b) { return a.size() != b.size() ? a.size() < b.size() : a < b; }

}  // namespace

wml::WmlContents* NTxNoteTable::Add(const WStr& id) {
  // Only an id that rises above all before it is known to be new without the index.
  if (m_isRising && !m_notes.empty() && !Precedes(m_notes.back().id, id)) IndexAll();
  Note& note = m_notes.emplace_back(Note{id, {}});
  if (!m_isRising && !m_indexes.try_emplace(note.id, m_notes.size() - 1).second) {
    m_notes.pop_back();
    return nullptr;
  }
  return &note.contents;
}

wml::WmlContents* NTxNoteTable::Find(const WStr& id) {
  const bool isNext = m_next < m_notes.size() && m_notes[m_next].id == id;
  const auto index = isNext ? m_next : IndexOf(id);
  if (!index) return nullptr;
  m_next = *index + 1;
  return &m_notes[*index].contents;
}

void NTxNoteTable::IndexAll() {
  m_isRising = false;
  for (size_t index = 0; index < m_notes.size(); ++index)
    m_indexes.emplace(m_notes[index].id, index);
}

std::optional<size_t> NTxNoteTable::IndexOf(const WStr& id) const {
  if (!m_isRising) {
    const auto found = m_indexes.find(id);
    return found == m_indexes.end() ? std::nullopt : std::optional(found->second);
  }
  const auto found = std::ranges::lower_bound(m_notes, WStrView(id), Precedes, &Note::id);
  if (found == m_notes.end() || found->id != id) return std::nullopt;
  return static_cast<size_t>(found - m_notes.begin());
}

}  // namespace inlet
