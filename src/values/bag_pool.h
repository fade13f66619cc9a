// Keeps one bag for each set of values. A document repeats a few looks many thousand times.
#pragma once

#include <array>
#include <deque>
#include <vector>

#include "values/property_bag.h"

namespace inlet {

/// A bag of the pool. Two are equal exactly when their addresses are.
using PooledBag = const lum::NPropertyBagRef*;

/// The place of a bag's storage among `places` of a small cache.
size_t StoragePlace(const lum::NPropertyBagRef& bag, size_t places);

class BagPool {
 public:
  /// The result lives as long as the pool.
  PooledBag Share(const lum::NPropertyBagRef& bag);
  /// The same without the search, for a bag that no other can equal.
  PooledBag Keep(const lum::NPropertyBagRef& bag) { return &m_bags.emplace_back(bag); }

 private:
  /// A place of the table: empty while it has no bag.
  struct Slot {
    size_t hash;
    PooledBag bag;
  };

  PooledBag FindOrAdd(const lum::NPropertyBagRef& bag);
  void Grow();
  size_t FirstSlotOf(size_t hash) const;

  /// The pooled bags last found for storages that came, two by each place of a storage. Writers
  /// mostly pass the same storage again: the pool's own, or one of a look they keep, whose values
  /// the pool holds in other storage. Holding it keeps it from being written, freed and reused.
  struct Recent {
    lum::NPropertyBagRef from;
    PooledBag to = nullptr;
  };
  std::array<Recent, 64> m_recent{};
  std::deque<lum::NPropertyBagRef> m_bags;  // they never move
  // The shared bags by their hashes, with open addressing, so that a search mostly reads one
  // place; the pool may hold one bag for each of many thousand controls or notes.
  std::vector<Slot> m_slots;
  size_t m_sharedCount = 0;
};

}  // namespace inlet
