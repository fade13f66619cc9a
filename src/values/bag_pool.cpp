#include "values/bag_pool.h"

#include <bit>
#include <cstddef>

namespace inlet {
namespace {

// The low bits of an address are alike for every allocation.
constexpr int kAlignmentBits = std::countr_zero(alignof(std::max_align_t));

}  // namespace

PooledBag BagPool::Share(const lum::NPropertyBagRef& bag) {
  const auto address = reinterpret_cast<uintptr_t>(bag.Bag());
  PooledBag& recent = m_recent[(address >> kAlignmentBits) % m_recent.size()];
  if (recent && recent->Bag() == bag.Bag()) return recent;
  recent = &*m_bags.insert(bag).first;
  return recent;
}

}  // namespace inlet
