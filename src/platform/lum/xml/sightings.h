// Whether a value has come before, kept in little room: a cache that is full makes room only for
// what comes again, so that values that come only once do not push out those that repeat.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace inlet::xml {

/// The hash of the last value noted in each of a fixed number of slots. Two values may share a
/// slot, so a value may be taken for one seen before, or be forgotten: that only changes how
/// often a cache keeps it.
class Sightings {
 public:
  explicit Sightings(size_t slots) : m_hashes(slots) {}

  /// Notes a value, and tells whether it was the last one noted in its slot.
  bool Note(size_t hash) { return std::exchange(m_hashes[hash % m_hashes.size()], hash) == hash; }

 private:
  std::vector<size_t> m_hashes;
};

}  // namespace inlet::xml
