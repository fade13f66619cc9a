/*
 * Keeps eight value slots and the references that some of them own. Three bit masks steer
 * everything: one marks the slots in use, the other two mark those whose value is a counted block
 * or object. A slot has at most one of the latter bits, and only for a value that is not null, so
 * adding and releasing references needs no null check.
 */
#include "values/property_group.h"

#include <string_view>

namespace inlet::lum {
namespace {

std::string_view BytesOf(const RefCountedBlock& block) {
  return {reinterpret_cast<const char*>(block.Bytes().data()), block.Bytes().size()};
}

}  // namespace

NPropertyGroup::NPropertyGroup(const NPropertyGroup& other)
    : m_present(other.m_present),
      m_blocks(other.m_blocks),
      m_interfaces(other.m_interfaces),
      m_values(other.m_values) {
  // The masks and values came over as plain bits, so the copy still has to take its own
  // references. Its own count is not copied.
  ForEachSlot(m_blocks | m_interfaces, [this](uint32_t slot) { AddValueRef(slot); });
}

void NPropertyGroup::Destroy() {
  ForEachSlot(m_blocks | m_interfaces, [this](uint32_t slot) { ReleaseValue(slot); });
  delete this;
}

void NPropertyGroup::Store(uint32_t slot, ValueKind kind, PropertyValue value) {
  if (const PropertyValue* held = Find(slot)) {
    if (*held == value) return;
    // The old value may be what keeps the new one alive, so it goes last.
    const PropertyValue old = *held;
    const bool wasBlock = m_blocks >> slot & 1;
    const bool wasInterface = m_interfaces >> slot & 1;
    // Forgetting the slot first makes the nested call take the path for an empty slot, so it goes
    // only one level deep. The old kind was read above because this clears it.
    Forget(slot);
    Store(slot, kind, value);
    if (wasBlock) reinterpret_cast<RefCountedBlock*>(old)->Release();
    if (wasInterface) reinterpret_cast<IUnknown*>(old)->Release();
    return;
  }
  const uint8_t bit = 1 << slot;
  m_values[slot] = value;
  m_present |= bit;
  // A null record or object is present but gets no reference bit.
  if (value && kind == ValueKind::Block) m_blocks |= bit;
  if (value && kind == ValueKind::Interface) m_interfaces |= bit;
  AddValueRef(slot);
}

void NPropertyGroup::Remove(uint32_t slot) {
  // The release reads the masks that Forget clears, so it must come first. For an empty slot both
  // do nothing.
  ReleaseValue(slot);
  Forget(slot);
}

bool NPropertyGroup::HasSameValues(const NPropertyGroup& other) const {
  bool same = m_present == other.m_present && m_blocks == other.m_blocks;
  ForEachSlot(same ? m_present : 0, [&](uint32_t slot) {
    if (m_values[slot] == other.m_values[slot]) return;
    const RefCountedBlock* block = BlockAt(slot);
    // The block masks are equal here, so the other group has a block in this slot as well. Plain
    // values and objects that differ end up false.
    same = same && block && BytesOf(*block) == BytesOf(*other.BlockAt(slot));
  });
  return same;
}

size_t NPropertyGroup::Hash() const {
  size_t hash = m_present;
  ForEachSlot(m_present, [&](uint32_t slot) {
    const RefCountedBlock* block = BlockAt(slot);
    hash = MixHash(hash, block ? std::hash<std::string_view>()(BytesOf(*block)) : m_values[slot]);
  });
  return hash;
}

const RefCountedBlock* NPropertyGroup::BlockAt(uint32_t slot) const {
  return m_blocks >> slot & 1 ? reinterpret_cast<RefCountedBlock*>(m_values[slot]) : nullptr;
}

void NPropertyGroup::AddValueRef(uint32_t slot) const {
  if (m_blocks >> slot & 1) reinterpret_cast<RefCountedBlock*>(m_values[slot])->AddRef();
  if (m_interfaces >> slot & 1) reinterpret_cast<IUnknown*>(m_values[slot])->AddRef();
}

void NPropertyGroup::ReleaseValue(uint32_t slot) const {
  if (m_blocks >> slot & 1) reinterpret_cast<RefCountedBlock*>(m_values[slot])->Release();
  if (m_interfaces >> slot & 1) reinterpret_cast<IUnknown*>(m_values[slot])->Release();
}

void NPropertyGroup::Forget(uint32_t slot) {
  const uint8_t others = ~(1 << slot);
  m_present &= others;
  m_blocks &= others;
  m_interfaces &= others;
}

}  // namespace inlet::lum
