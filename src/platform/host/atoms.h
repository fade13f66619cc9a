// The atoms in which a paragraph's frame and a row's cells reach the host.
#pragma once

#include <memory>
#include <vector>

#include "platform/lum/atom.h"
#include "platform/os/recycled.h"
#include "values/property_bag.h"

namespace inlet {

/// Holds a bag of the frame template.
class NFrameAtom final : public lum::DlAtomObject<> {
 public:
  NFrameAtom(lum::INDataLayer& layer, lum::NPropertyBagRef bag)
      : DlAtomObject(layer), m_bag(std::move(bag)) {}

  const lum::NPropertyBagRef& GetBag() const { return m_bag; }

 private:
  lum::NPropertyBagRef m_bag;
};

/// The bags of a row's cells, in the order of the cells. Alike rows share one list of them, which
/// a change to one row's bags leaves to the others.
class NCellProps final : public lum::DlAtomObject<>, public Recycled {
 public:
  using Bags = std::vector<lum::NPropertyBagRef>;

  /// `bags` is never changed in place.
  NCellProps(lum::INDataLayer& layer, std::shared_ptr<const Bags> bags)
      : DlAtomObject(layer), m_bags(std::move(bags)) {}

  size_t Count() const { return m_bags->size(); }

  /// Null for an index that the row does not have.
  lum::NPropertyBagRef GetBag(size_t index) const {
    return index < Count() ? (*m_bags)[index] : lum::NPropertyBagRef();
  }

  /// Replaces a bag or appends one; E_FAIL for a null bag and for an index that leaves a gap.
  HRESULT SetBag(size_t index, lum::NPropertyBagRef bag) {
    if (!bag || index > Count()) return E_FAIL;
    const auto lock = WriteLockAtom();
    auto bags = std::make_shared<Bags>(*m_bags);
    if (index == bags->size()) bags->emplace_back();
    (*bags)[index] = std::move(bag);
    m_bags = std::move(bags);
    return S_OK;
  }

 private:
  std::shared_ptr<const Bags> m_bags;
};

}  // namespace inlet
