// A value that property bags share. It never changes: an edit is made on a copy, for a new atom.
#pragma once

#include <utility>

#include "platform/lum/comparable.h"
#include "platform/os/com_object.h"

namespace inlet::lum {

template <class Value>
class ValueAtom final : public ComObject<ILumUnknownDtdCompare> {
 public:
  explicit ValueAtom(Value value) : m_value(std::move(value)) {}

  const Value& Get() const { return m_value; }

  /// By the value's `IsEqual` where it has one, else by `==`.
  bool Compare(IUnknown* other) override {
    const auto* atom = dynamic_cast<const ValueAtom*>(other);
    if constexpr (requires { &Value::IsEqual; }) {
      return atom && m_value.IsEqual(atom->m_value);
    } else {
      return atom && m_value == atom->m_value;
    }
  }

 private:
  const Value m_value;
};

}  // namespace inlet::lum
