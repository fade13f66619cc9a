// A colour as the attributes of one element give it: a value, a colour of the theme, or both.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/lum/drawing/color.h"

namespace inlet::xml {
class Element;
enum class Token : uint16_t;
}  // namespace inlet::xml

namespace inlet::wml {

/// 0x00BBGGRR; with a top byte, a special colour.
using ColorRef = uint32_t;
inline constexpr ColorRef kAutoColor = 0xFF000000;

struct ColorAttributes {
  std::optional<ColorRef> value;
  std::optional<drawing::SchemeColor> themeColor;
  std::optional<uint8_t> themeTint;
  std::optional<uint8_t> themeShade;
};

/// `valueAttribute` with w:themeColor, w:themeTint and w:themeShade.
ColorAttributes ReadColor(const xml::Element& element, xml::Token valueAttribute);

/// w:fill with w:themeFill, w:themeFillTint and w:themeFillShade.
ColorAttributes ReadFillColor(const xml::Element& element);

}  // namespace inlet::wml
