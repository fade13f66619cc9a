/*
 * Bags that compare equal share one stored element and its address.
 */
#include "host/text/bag_pool.h"

namespace inlet::host {

PooledBag BagPool::Share(const lum::NPropertyBagRef& bag) { return &*m_bags.insert(bag).first; }

}  // namespace inlet::host
