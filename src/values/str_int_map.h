// The dictionary behind lookup tables such as language tags and media types, and its keys' form.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>

#include "platform/os/enum_map.h"
#include "platform/os/text.h"

namespace inlet {

/// The first word of a text, in lower case and with slashes for backslashes.
WStr NormalizeKey(WStrView text);

/// Keys compare exactly. It refers to the table's texts, which must outlive it.
class NStrIntMap {
 public:
  using Pair = Mapping<WStrView, int32_t>;

  /// Of two pairs with one key the first counts.
  NStrIntMap(std::span<const Pair> pairs, int32_t defaultValue);

  std::optional<int32_t> Find(WStrView key) const;
  /// The default for a missing key.
  int32_t Lookup(WStrView key) const { return Find(key).value_or(m_default); }

 private:
  std::unordered_map<WStrView, int32_t> m_values;
  int32_t m_default;
};

}  // namespace inlet
