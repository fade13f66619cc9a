#include "platform/lum/wml/properties/color.h"

#include "platform/lum/xml/element.h"
#include "platform/os/saturate.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

// "none" says that there is no theme colour, so it reads as absent.
constexpr NameMap<ThemeColorName> kThemeColors{
    {"dark1", ThemeColorName::Dark1},
    {"light1", ThemeColorName::Light1},
    {"dark2", ThemeColorName::Dark2},
    {"light2", ThemeColorName::Light2},
    {"accent1", ThemeColorName::Accent1},
    {"accent2", ThemeColorName::Accent2},
    {"accent3", ThemeColorName::Accent3},
    {"accent4", ThemeColorName::Accent4},
    {"accent5", ThemeColorName::Accent5},
    {"accent6", ThemeColorName::Accent6},
    {"hyperlink", ThemeColorName::Hyperlink},
    {"followedHyperlink", ThemeColorName::FollowedHyperlink},
    {"background1", ThemeColorName::Background1},
    {"text1", ThemeColorName::Text1},
    {"background2", ThemeColorName::Background2},
    {"text2", ThemeColorName::Text2}};

std::optional<ColorRef> ParseColorRef(std::string_view text) {
  if (text == "auto") return kAutoColor;
  if (text.starts_with('#')) text.remove_prefix(1);
  const auto rgb = xml::ParseHex(text);
  if (!rgb) return std::nullopt;
  return (*rgb & 0xFF) << 16 | (*rgb & 0xFF00) | (*rgb >> 16 & 0xFF);
}

std::optional<uint8_t> ReadHexByte(const xml::Element& element, xml::Token attribute) {
  const auto number = element.Hex(attribute);
  if (!number) return std::nullopt;
  return Saturate<uint8_t>(*number);
}

ColorAttributes ReadColorAttributes(const xml::Element& element, xml::Token value, xml::Token theme,
                                    xml::Token tint, xml::Token shade) {
  ColorAttributes color;
  if (const auto text = element.Value(value)) color.value = ParseColorRef(*text);
  color.themeColor = element.Enum(theme, kThemeColors);
  color.themeTint = ReadHexByte(element, tint);
  color.themeShade = ReadHexByte(element, shade);
  return color;
}

}  // namespace

ColorAttributes ReadColor(const xml::Element& element, xml::Token valueAttribute) {
  return ReadColorAttributes(element, valueAttribute, w_themeColor, w_themeTint, w_themeShade);
}

ColorAttributes ReadFillColor(const xml::Element& element) {
  return ReadColorAttributes(element, w_fill, w_themeFill, w_themeFillTint, w_themeFillShade);
}

}  // namespace inlet::wml
