// Keeps one bag for each set of values. A document repeats a few looks many thousand times.
#pragma once

#include <array>
#include <deque>
#include <unordered_set>

#include "values/property_bag.h"

namespace inlet {

/// A bag of the pool. Two are equal exactly when their addresses are.
using PooledBag = const lum::NPropertyBagRef*;

class BagPool {
 public:
  /// The result lives as long as the pool.
  PooledBag Share(const lum::NPropertyBagRef& bag);
  /// The same without the search, for a bag that no other can equal.
  PooledBag Keep(const lum::NPropertyBagRef& bag) { return &m_uniqueBags.emplace_back(bag); }

 private:
  struct Hash {
    size_t operator()(const lum::NPropertyBagRef& bag) const { return bag.Hash(); }
  };
  struct Equal {
    bool operator()(const lum::NPropertyBagRef& a, const lum::NPropertyBagRef& b) const {
      return a.HasSameValues(b);
    }
  };

  /// Writers mostly pass the very storage that the pool already holds. A kept bag is shared, so
  /// no write can change that storage, and the pool keeps it from being freed and reused.
  std::array<PooledBag, 64> m_recent{};
  std::unordered_set<lum::NPropertyBagRef, Hash, Equal> m_bags;
  std::deque<lum::NPropertyBagRef> m_uniqueBags;
};

}  // namespace inlet
