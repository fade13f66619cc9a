/*
 * Normalizes lookup keys and finds integers by exact key; Find does not normalize what it is
 * given.
 */
#include "values/str_int_map.h"

#include <algorithm>

#include <QChar>

namespace inlet {

WStr NormalizeKey(WStrView text) {
  // A blank text yields npos, which min turns into the full length, so the key comes out empty.
  text.remove_prefix(std::min(text.find_first_not_of(u" \t\r\n"), text.size()));
  WStr key;
  for (const char16_t unit : text) {
    if (QChar::isSpace(unit)) break;
    key += unit == u'\\' ? u'/' : static_cast<char16_t>(QChar::toLower(unit));
  }
  return key;
}

NStrIntMap::NStrIntMap(std::span<const Pair> pairs, int32_t defaultValue)
    : m_values(pairs.size()), m_default(defaultValue) {
  for (const Pair& pair : pairs) m_values.emplace(pair.from, pair.to);
}

std::optional<int32_t> NStrIntMap::Find(WStrView key) const {
  const auto found = m_values.find(key);
  if (found == m_values.end()) return std::nullopt;
  return found->second;
}

}  // namespace inlet
