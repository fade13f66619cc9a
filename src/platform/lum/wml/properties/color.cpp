/*
 * Reads the colour attributes of an element: a literal value, a theme colour, and the theme's tint
 * and shade. ReadColor and ReadFillColor differ only in the attribute names that they pass to
 * ReadColorAttributes. The literal and the theme colour are kept side by side, and the choice
 * between them is left to the caller.
 */
#include "platform/lum/wml/properties/color.h"

#include "platform/lum/xml/element.h"
#include "platform/os/saturate.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

// "none" says that there is no theme colour, so it reads as absent.
using drawing::SchemeColor;

constexpr NameMap<SchemeColor> kThemeColors{{"dark1", SchemeColor::Dark1},
                                            {"light1", SchemeColor::Light1},
                                            {"dark2", SchemeColor::Dark2},
                                            {"light2", SchemeColor::Light2},
                                            {"accent1", SchemeColor::Accent1},
                                            {"accent2", SchemeColor::Accent2},
                                            {"accent3", SchemeColor::Accent3},
                                            {"accent4", SchemeColor::Accent4},
                                            {"accent5", SchemeColor::Accent5},
                                            {"accent6", SchemeColor::Accent6},
                                            {"hyperlink", SchemeColor::Hyperlink},
                                            {"followedHyperlink", SchemeColor::FollowedHyperlink},
                                            {"background1", SchemeColor::Background1},
                                            {"text1", SchemeColor::Text1},
                                            {"background2", SchemeColor::Background2},
                                            {"text2", SchemeColor::Text2}};

std::optional<ColorRef> ParseColorRef(std::string_view text) {
  // The word has to be caught before the hex parse, which would not give the automatic colour for
  // it.
  if (text == "auto") return kAutoColor;
  if (text.starts_with('#')) text.remove_prefix(1);
  const auto rgb = xml::ParseHex(text);
  if (!rgb) return std::nullopt;
  // The text has red first, but a ColorRef has red in its lowest byte, so red and blue change
  // places. "FF8000" parses to 0xFF8000 and becomes 0x0080FF. The masks drop whatever lies above
  // the low 24 bits.
  return (*rgb & 0xFF) << 16 | (*rgb & 0xFF00) | (*rgb >> 16 & 0xFF);
}

std::optional<uint8_t> ReadHexByte(const xml::Element& element, xml::Token attribute) {
  const auto number = element.Hex(attribute);
  if (!number) return std::nullopt;
  // A number over 255 is clamped, not cut: 0x120 gives 0xFF, where a plain cast would give 0x20.
  return Saturate<uint8_t>(*number);
}

ColorAttributes ReadColorAttributes(const xml::Element& element, xml::Token value, xml::Token theme,
                                    xml::Token tint, xml::Token shade) {
  ColorAttributes color;
  // The value stays absent both when the attribute is missing and when its text does not parse.
  // The theme fields are read either way.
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
