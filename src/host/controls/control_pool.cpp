/*
 * Stores each distinct text and look once, so that controls can hold references and compare
 * aliases by address. A look's alias must therefore come from the same pool or be EmptyText(), or
 * equal looks would be stored twice.
 */
#include "host/controls/control_pool.h"

#include "values/property_group.h"

namespace inlet::host {

SharedText EmptyText() { return TextPool::Empty(); }

bool ControlLook::operator==(const ControlLook& other) const {
  return &alias.get() == &other.alias.get() && type == other.type && level == other.level &&
         appearance == other.appearance && color == other.color &&
         isTemporary == other.isTemporary && isControlLocked == other.isControlLocked &&
         areContentsLocked == other.areContentsLocked;
}

// Hashes the alias by address, to agree with operator==. The three flags fill separate bits:
// temporary with locked contents gives 1 | 4 = 5.
size_t ControlPool::LookHash::operator()(const ControlLook& look) const {
  size_t hash = reinterpret_cast<size_t>(&look.alias.get());
  for (const size_t value : {static_cast<size_t>(look.type), static_cast<size_t>(look.level),
                             static_cast<size_t>(look.appearance), static_cast<size_t>(look.color),
                             static_cast<size_t>(look.isTemporary | look.isControlLocked << 1 |
                                                 look.areContentsLocked << 2)}) {
    hash = MixHash(hash, value);
  }
  return hash;
}

SharedText ControlPool::Share(WStrView text) { return m_texts.Keep(text); }

const ControlLook& ControlPool::Share(const ControlLook& look) {
  // When an equal look is already there, insert returns that one and adds nothing.
  return *m_looks.insert(look).first;
}

}  // namespace inlet::host
