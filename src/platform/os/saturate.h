// Narrowing that stops at the ends of the target's range. Numbers in a file can be anything.
#pragma once

#include <concepts>
#include <limits>
#include <utility>

namespace inlet {

template <std::integral To, std::integral From>
constexpr To Saturate(From value) {
  using Limits = std::numeric_limits<To>;
  if (std::cmp_less(value, Limits::min())) return Limits::min();
  if (std::cmp_greater(value, Limits::max())) return Limits::max();
  return static_cast<To>(value);
}

/// Truncates toward zero; a NaN gives 0.
template <std::integral To>
constexpr To Saturate(double value) {
  using Limits = std::numeric_limits<To>;
  if (value != value) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<To>(value);
}

}  // namespace inlet
