// The rule that every converter follows: only what the source states is set.
#pragma once

#include <optional>

namespace inlet {

/// Sets `target` to a `Value` made from the source's value, when the source has one.
template <class Value, class Target, class Source>
void AssignAs(Target& target, const std::optional<Source>& source) {
  if (source) target = Value(*source);
}

template <class Target, class Source>
void Assign(Target& target, const std::optional<Source>& source) {
  if (source) target = *source;
}

}  // namespace inlet
