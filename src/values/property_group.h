// Eight neighbouring values of a property bag. Bags share a group until one of them writes to it.
#pragma once

#include <array>
#include <bit>

#include "platform/os/mix_hash.h"
#include "platform/os/recycled.h"
#include "values/property.h"

namespace inlet::lum {

class NPropertyGroup : public Recycled {
 public:
  static constexpr uint32_t kSize = 8;

  NPropertyGroup() = default;
  NPropertyGroup(const NPropertyGroup& other);
  NPropertyGroup& operator=(const NPropertyGroup&) = delete;

  void AddRef() { m_references.Increment(); }
  void Release() {
    if (m_references.Decrement() == 0) Destroy();
  }
  bool IsShared() const { return m_references.IsShared(); }

  /// Bit i says that slot i holds a value.
  uint8_t Present() const { return m_present; }
  const PropertyValue* Find(uint32_t slot) const {
    return m_present >> slot & 1 ? &m_values[slot] : nullptr;
  }

  /// Adds the group's own reference to the value and releases the one that it replaces.
  void Store(uint32_t slot, ValueKind kind, PropertyValue value);
  void Remove(uint32_t slot);

  /// Records and strings count by their bytes, objects by their identity.
  bool HasSameValues(const NPropertyGroup& other) const;
  size_t Hash() const;

 private:
  ~NPropertyGroup() = default;
  void Destroy();

  const RefCountedBlock* BlockAt(uint32_t slot) const;
  void AddValueRef(uint32_t slot) const;
  void ReleaseValue(uint32_t slot) const;
  void Forget(uint32_t slot);

  RefCount m_references;
  uint8_t m_present = 0;
  uint8_t m_blocks = 0;                         // the slots that hold a reference to a block
  uint8_t m_interfaces = 0;                     // the slots that hold a reference to an object
  std::array<PropertyValue, kSize> m_values{};  // all set, so that a copy takes them whole
};

/// Calls `visit` with the number of each bit that is set, lowest first.
template <class Visitor>
void ForEachSlot(unsigned bits, Visitor&& visit) {
  for (; bits != 0; bits &= bits - 1) visit(static_cast<uint32_t>(std::countr_zero(bits)));
}

}  // namespace inlet::lum
