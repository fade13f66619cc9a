#include "values/bag_pool.h"

#include <bit>
#include <cstddef>
#include <utility>

namespace inlet {
namespace {

// The low bits of an address are alike for every allocation.
constexpr int kAlignmentBits = std::countr_zero(alignof(std::max_align_t));

constexpr size_t kFirstSlotCount = 64;

}  // namespace

size_t StoragePlace(const lum::NPropertyBagRef& bag, size_t places) {
  return (reinterpret_cast<uintptr_t>(bag.Bag()) >> kAlignmentBits) % places;
}

PooledBag BagPool::Share(const lum::NPropertyBagRef& bag) {
  // Two places for each storage, the newer first, so that two storages that keep coming in turn
  // and fall on the same place do not push each other out.
  Recent* const pair = &m_recent[2 * StoragePlace(bag, m_recent.size() / 2)];
  if (pair[0].to && pair[0].from.Bag() == bag.Bag()) return pair[0].to;
  if (pair[1].to && pair[1].from.Bag() == bag.Bag()) {
    std::swap(pair[0], pair[1]);
    return pair[0].to;
  }
  pair[1] = std::exchange(pair[0], {bag, FindOrAdd(bag)});
  return pair[0].to;
}

PooledBag BagPool::FindOrAdd(const lum::NPropertyBagRef& bag) {
  // At most three quarters of the places are taken.
  if (4 * (m_sharedCount + 1) > 3 * m_slots.size()) Grow();
  const size_t hash = bag.Hash();
  const size_t mask = m_slots.size() - 1;
  for (size_t index = FirstSlotOf(hash);; index = (index + 1) & mask) {
    Slot& slot = m_slots[index];
    if (!slot.bag) {
      slot = {hash, &m_bags.emplace_back(bag)};
      ++m_sharedCount;
      return slot.bag;
    }
    if (slot.hash == hash && slot.bag->HasSameValues(bag)) return slot.bag;
  }
}

void BagPool::Grow() {
  std::vector<Slot> slots(m_slots.empty() ? kFirstSlotCount : 2 * m_slots.size());
  std::swap(slots, m_slots);
  const size_t mask = m_slots.size() - 1;
  for (const Slot& slot : slots) {
    if (!slot.bag) continue;
    size_t index = FirstSlotOf(slot.hash);
    while (m_slots[index].bag) index = (index + 1) & mask;
    m_slots[index] = slot;
  }
}

size_t BagPool::FirstSlotOf(size_t hash) const {
  // The high bits of a bag's hash are its best mixed.
  return (hash ^ std::rotr(hash, 32)) & (m_slots.size() - 1);
}

}  // namespace inlet
