/*
 * Translates enumerations of run properties into the host's codes, mostly by a search in a
 * constant table with a fallback for values that the table lacks. Ligatures are cast instead of
 * looked up, and the East Asian layout is packed into bits. The functions share no changing state
 * and can be called in any order.
 */
#include "formatting/properties/run_codes.h"

#include "platform/os/enum_map.h"

namespace inlet {
namespace {

using wml::HighlightColor;
using wml::UnderlineStyle;

// Serves both as the code of a plain underline and as the fallback in MapUnderlineStyle, so the
// two stay equal.
constexpr int32_t kSingleUnderline = 1;

constexpr EnumMap<UnderlineStyle, int32_t> kUnderlineCodes{
    {UnderlineStyle::None, 0},
    {UnderlineStyle::Single, kSingleUnderline},
    {UnderlineStyle::Double, 3},
    {UnderlineStyle::Dotted, 4},
    {UnderlineStyle::Thick, 6},
    {UnderlineStyle::Dash, 7},
    {UnderlineStyle::DotDash, 9},
    {UnderlineStyle::DotDotDash, 10},
    {UnderlineStyle::Wave, 11},
    {UnderlineStyle::DottedHeavy, 12},
    {UnderlineStyle::DashedHeavy, 13},
    {UnderlineStyle::DashLong, 14},
    {UnderlineStyle::DashLongHeavy, 15},
    {UnderlineStyle::DashDotHeavy, 16},
    {UnderlineStyle::DashDotDotHeavy, 17},
    {UnderlineStyle::WavyHeavy, 18},
    {UnderlineStyle::WavyDouble, 19}};

// Red is in the lowest byte and blue in the third, the reverse of the usual RRGGBB notation: Blue
// is 0xFF0000 and Red is 0x0000FF.
constexpr EnumMap<HighlightColor, wml::ColorRef> kHighlightColors{
    {HighlightColor::Black, 0x000000},     {HighlightColor::Blue, 0xFF0000},
    {HighlightColor::Cyan, 0xFFFF00},      {HighlightColor::Green, 0x00FF00},
    {HighlightColor::Magenta, 0xFF00FF},   {HighlightColor::Red, 0x0000FF},
    {HighlightColor::Yellow, 0x00FFFF},    {HighlightColor::White, 0xFFFFFF},
    {HighlightColor::DarkBlue, 0x800000},  {HighlightColor::DarkCyan, 0x808000},
    {HighlightColor::DarkGreen, 0x008000}, {HighlightColor::DarkMagenta, 0x800080},
    {HighlightColor::DarkRed, 0x000080},   {HighlightColor::DarkYellow, 0x008080},
    {HighlightColor::DarkGray, 0x808080},  {HighlightColor::LightGray, 0xC0C0C0}};

constexpr EnumMap<wml::FontHint, run::FontHint> kFontHints{
    {wml::FontHint::EastAsia, run::FontHint::EastAsian},
    {wml::FontHint::Cs, run::FontHint::ComplexScript}};

constexpr EnumMap<wml::VerticalAlignment, run::VerticalAlignment> kVerticalAlignments{
    {wml::VerticalAlignment::Superscript, run::VerticalAlignment::Superscript},
    {wml::VerticalAlignment::Subscript, run::VerticalAlignment::Subscript}};

constexpr EnumMap<wml::EmphasisMark, run::EmphasisMark> kEmphasisMarks{
    {wml::EmphasisMark::Dot, run::EmphasisMark::Dot},
    {wml::EmphasisMark::Comma, run::EmphasisMark::Comma},
    {wml::EmphasisMark::Circle, run::EmphasisMark::Circle},
    {wml::EmphasisMark::UnderDot, run::EmphasisMark::DotBelow}};

constexpr uint32_t kVerticalLayout = 1;
constexpr uint32_t kCombinedLayout = 2;
constexpr int kBracketsShift = 8;
// Bit 12, directly above the four bits that the brackets can use from bit 8 on; a brackets value
// above 15 would run into it.
constexpr uint32_t kCompressed = 0x1000;

}  // namespace

int32_t MapUnderlineStyle(UnderlineStyle style) {
  // A style without an entry still underlines the text. None has an entry of its own, so it gives
  // 0 and not the fallback.
  return Lookup(kUnderlineCodes, style).value_or(kSingleUnderline);
}

wml::ColorRef MapHighlightColor(HighlightColor color) {
  return Lookup(kHighlightColors, color).value_or(wml::kAutoColor);
}

run::FontHint MapFontHint(wml::FontHint hint) {
  return Lookup(kFontHints, hint).value_or(run::FontHint::Default);
}

run::VerticalAlignment MapVerticalAlignment(wml::VerticalAlignment alignment) {
  return Lookup(kVerticalAlignments, alignment).value_or(run::VerticalAlignment::Baseline);
}

run::EmphasisMark MapEmphasisMark(wml::EmphasisMark mark) {
  return Lookup(kEmphasisMarks, mark).value_or(run::EmphasisMark::None);
}

// The host knows only one kind of ligatures at a time.
int32_t MapLigatures(wml::Ligatures ligatures) {
  // Apart from Several, the number of the enumerator is itself the code, so renumbering
  // wml::Ligatures would change what is stored.
  return static_cast<int32_t>(ligatures == wml::Ligatures::Several ? wml::Ligatures::None
                                                                   : ligatures);
}

// Vertical layout wins if both flags are set, and then the brackets are ignored; compression
// counts for vertical layout only. Vertical and compressed gives 1 | 0x1000 = 0x1001, while
// combined with a brackets value of 2 gives 2 | 0x200 = 0x202.
uint32_t PackEastAsianLayout(const wml::EastAsianLayout& layout) {
  if (layout.isVertical) return kVerticalLayout | (layout.isCompressed ? kCompressed : 0);
  if (layout.isCombined) {
    return kCombinedLayout | static_cast<uint32_t>(layout.brackets) << kBracketsShift;
  }
  return 0;
}

}  // namespace inlet
