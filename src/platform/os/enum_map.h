// Constant tables that map one set of values to another.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace inlet {

template <class From, class To>
struct Mapping {
  From from;
  To to;
};

/// constexpr EnumMap<Colour, int> kCodes{{Colour::Red, 1}, {Colour::Green, 2}};
template <class From, class To>
using EnumMap = Mapping<From, To>[];

/// The table of an enumeration's spellings in a file.
template <class To>
using NameMap = EnumMap<std::string_view, To>;

/// What the first row for `key` maps it to.
template <class From, class To, size_t kSize>
constexpr std::optional<To> Lookup(const Mapping<From, To> (&table)[kSize],
                                   const std::type_identity_t<From>& key) {
  for (const auto& row : table) {
    if (row.from == key) return row.to;
  }
  return std::nullopt;
}

/// The key of the first row that maps to `value`.
template <class From, class To, size_t kSize>
constexpr std::optional<From> ReverseLookup(const Mapping<From, To> (&table)[kSize],
                                            const std::type_identity_t<To>& value) {
  for (const auto& row : table) {
    if (row.to == value) return row.from;
  }
  return std::nullopt;
}

}  // namespace inlet
