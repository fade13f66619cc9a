// How a scheme colour becomes a colour: through the document's mapping into the theme's scheme.
#pragma once

#include <array>
#include <optional>

#include "platform/lum/drawing/color.h"

namespace inlet::drawing {

inline constexpr size_t kThemeColorCount = static_cast<size_t>(SchemeColor::Background1);
inline constexpr size_t kMappedColorCount = static_cast<size_t>(SchemeColor::Placeholder);

/// Indexed by `SchemeColor`; a colour that the theme does not give is null.
using ThemeColors = std::array<Color, kThemeColorCount>;

class SchemeColorMapping {
 public:
  /// From now on `target` stands for `source`.
  void setMapping(SchemeColor target, SchemeColor source);
  /// Only what `setMapping` was told.
  std::optional<SchemeColor> mapping(SchemeColor target) const;

 private:
  std::array<std::optional<SchemeColor>, kMappedColorCount> m_sources;
};

/// Where mapping or theme is silent, text is dark, backgrounds are light, and the colours are
/// those of a new document.
class SchemeColorInterpreter {
 public:
  SchemeColorInterpreter() = default;
  SchemeColorInterpreter(ThemeColors colors, const SchemeColorMapping& mapping)
      : m_colors(std::move(colors)), m_mapping(mapping) {}

  /// Null for the placeholder and for a value that is no scheme colour.
  Color interpretScheme(SchemeColor color) const;

 private:
  ThemeColors m_colors;
  SchemeColorMapping m_mapping;
};

}  // namespace inlet::drawing
