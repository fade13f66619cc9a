/*
 * Resolves a scheme colour in fixed steps: the document's mapping, then the default role, then the
 * theme's colour or the built-in one. Each step is taken once, so mappings are not followed in
 * chains.
 */
#include "platform/lum/drawing/scheme_colors.h"

#include "platform/os/enum_map.h"

namespace inlet::drawing {
namespace {

using enum SchemeColor;

constexpr EnumMap<SchemeColor, SchemeColor> kDefaultRoles{
    {Background1, Light1}, {Text1, Dark1}, {Background2, Light2}, {Text2, Dark2}};

// In the order of `SchemeColor`, since the enumerator is the index.
constexpr std::array<uint32_t, kThemeColorCount> kDefaultColors{
    0x000000, 0xFFFFFF, 0x1F497D, 0xEEECE1, 0x4F81BD, 0xC0504D,
    0x9BBB59, 0x8064A2, 0x4BACC6, 0xF79646, 0x0000FF, 0x800080};

size_t IndexOf(SchemeColor color) { return static_cast<uint16_t>(color); }

}  // namespace

void SchemeColorMapping::setMapping(SchemeColor target, SchemeColor source) {
  if (IndexOf(target) < m_sources.size()) m_sources[IndexOf(target)] = source;
}

std::optional<SchemeColor> SchemeColorMapping::mapping(SchemeColor target) const {
  return IndexOf(target) < m_sources.size() ? m_sources[IndexOf(target)] : std::nullopt;
}

Color SchemeColorInterpreter::interpretScheme(SchemeColor color) const {
  const SchemeColor mapped = m_mapping.mapping(color).value_or(color);
  // Default roles apply to the mapped result too: `Background1` mapped to `Text1` ends at `Dark1`.
  const size_t index = IndexOf(Lookup(kDefaultRoles, mapped).value_or(mapped));
  // What is still no theme colour, such as the placeholder, would index past the arrays.
  if (index >= kThemeColorCount) return {};
  return m_colors[index].isNull() ? Color::fromRgb(kDefaultColors[index]) : m_colors[index];
}

}  // namespace inlet::drawing
