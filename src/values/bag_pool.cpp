#include "values/bag_pool.h"

namespace inlet {

PooledBag BagPool::Share(const lum::NPropertyBagRef& bag) { return &*m_bags.insert(bag).first; }

}  // namespace inlet
