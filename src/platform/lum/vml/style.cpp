/*
 * Reads a CSS declaration list in one pass into an NVmlStyle. ParseStyle cuts the text into names
 * and values, finds the property in kProperties and hands the pair to Apply, which picks the field
 * and the helper that converts the value. Keywords go through the name tables here; lengths,
 * numbers and flags go through the parsers of values.h. The answer of Apply, whether the value was
 * good, becomes the property's bit in `present`, so a field is to be read together with its bit.
 */
#include "platform/lum/vml/style.h"

#include <functional>

#include "platform/lum/vml/values.h"
#include "platform/os/enum_map.h"

namespace inlet::vml {
namespace {

// The keys are in lower case because ParseStyle lowers the name before the lookup. A new property
// needs a row here, a case in Apply and an enumerator below kCssPropertyCount.
constexpr NameMap<CssProperty> kProperties{
    {"position", CssProperty::Position},
    {"left", CssProperty::Left},
    {"top", CssProperty::Top},
    {"width", CssProperty::Width},
    {"height", CssProperty::Height},
    {"rotation", CssProperty::Rotation},
    {"margin-left", CssProperty::MarginLeft},
    {"margin-top", CssProperty::MarginTop},
    {"flip", CssProperty::Flip},
    {"visibility", CssProperty::Visibility},
    {"mso-position-horizontal", CssProperty::MsoPositionHorizontal},
    {"mso-position-vertical", CssProperty::MsoPositionVertical},
    {"mso-position-horizontal-relative", CssProperty::MsoPositionHorizontalRelative},
    {"mso-position-vertical-relative", CssProperty::MsoPositionVerticalRelative},
    {"mso-wrap-distance-bottom", CssProperty::MsoWrapDistanceBottom},
    {"mso-wrap-distance-left", CssProperty::MsoWrapDistanceLeft},
    {"mso-wrap-distance-right", CssProperty::MsoWrapDistanceRight},
    {"mso-wrap-distance-top", CssProperty::MsoWrapDistanceTop},
    {"mso-wrap-style", CssProperty::MsoWrapStyle},
    {"z-index", CssProperty::ZIndex},
    {"direction", CssProperty::Direction},
    {"layout-flow", CssProperty::LayoutFlow},
    {"mso-fit-shape-to-text", CssProperty::MsoFitShapeToText},
    {"mso-fit-text-to-shape", CssProperty::MsoFitTextToShape},
    {"mso-layout-flow-alt", CssProperty::MsoLayoutFlowAlt},
    {"mso-next-textbox", CssProperty::MsoNextTextbox},
    {"mso-rotate", CssProperty::MsoRotate},
    {"mso-text-scale", CssProperty::MsoTextScale},
    {"v-text-anchor", CssProperty::VTextAnchor},
    {"mso-rotate-with-shape", CssProperty::MsoRotateWithShape},
    {"mso-width-relative", CssProperty::MsoWidthRelative},
    {"mso-height-relative", CssProperty::MsoHeightRelative},
    {"mso-width-percent", CssProperty::MsoWidthPercent},
    {"mso-height-percent", CssProperty::MsoHeightPercent},
    {"mso-left-percent", CssProperty::MsoLeftPercent},
    {"mso-top-percent", CssProperty::MsoTopPercent}};

constexpr NameMap<CssPosition> kPositions{{"static", CssPosition::Static},
                                          {"absolute", CssPosition::Absolute},
                                          {"relative", CssPosition::Relative}};

// Each axis has its own table, so that a word of the other axis is refused: "top" has no row here,
// and "mso-position-horizontal:top" leaves the bit clear.
constexpr NameMap<PositionAlign> kHorizontalAligns{
    {"absolute", PositionAlign::Absolute}, {"left", PositionAlign::Left},
    {"center", PositionAlign::Center},     {"right", PositionAlign::Right},
    {"inside", PositionAlign::Inside},     {"outside", PositionAlign::Outside}};

// Both axes share PositionAlign, so "top" is stored as Left and "bottom" as Right. Whoever reads
// msoPosVer must translate them back.
constexpr NameMap<PositionAlign> kVerticalAligns{
    {"absolute", PositionAlign::Absolute}, {"top", PositionAlign::Left},
    {"center", PositionAlign::Center},     {"bottom", PositionAlign::Right},
    {"inside", PositionAlign::Inside},     {"outside", PositionAlign::Outside}};

constexpr NameMap<HorizontalRelative> kHorizontalRelatives{
    {"text", HorizontalRelative::Text},
    {"margin", HorizontalRelative::Margin},
    {"page", HorizontalRelative::Page},
    {"char", HorizontalRelative::Char},
    {"left-margin-area", HorizontalRelative::LeftMarginArea},
    {"right-margin-area", HorizontalRelative::RightMarginArea},
    {"inner-margin-area", HorizontalRelative::InnerMarginArea},
    {"outer-margin-area", HorizontalRelative::OuterMarginArea}};

// The numbers differ from those of HorizontalRelative (InnerMarginArea is 7 here and 8 there), so
// a value must not be cast from one to the other.
constexpr NameMap<VerticalRelative> kVerticalRelatives{
    {"text", VerticalRelative::Text},
    {"margin", VerticalRelative::Margin},
    {"page", VerticalRelative::Page},
    {"line", VerticalRelative::Line},
    {"top-margin-area", VerticalRelative::TopMarginArea},
    {"bottom-margin-area", VerticalRelative::BottomMarginArea},
    {"inner-margin-area", VerticalRelative::InnerMarginArea},
    {"outer-margin-area", VerticalRelative::OuterMarginArea}};

constexpr NameMap<SizeRelative> kWidthRelatives{
    {"margin", SizeRelative::Margin},
    {"page", SizeRelative::Page},
    {"left-margin-area", SizeRelative::LeftMarginArea},
    {"right-margin-area", SizeRelative::RightMarginArea},
    {"inner-margin-area", SizeRelative::Inner},
    {"outer-margin-area", SizeRelative::Outer}};

// As with the alignments, the vertical words are stored under horizontal names: "top-margin-area"
// becomes LeftMarginArea and "bottom-margin-area" RightMarginArea.
constexpr NameMap<SizeRelative> kHeightRelatives{
    {"margin", SizeRelative::Margin},
    {"page", SizeRelative::Page},
    {"top-margin-area", SizeRelative::LeftMarginArea},
    {"bottom-margin-area", SizeRelative::RightMarginArea},
    {"inner-margin-area", SizeRelative::Inner},
    {"outer-margin-area", SizeRelative::Outer}};

constexpr NameMap<TextAnchor> kTextAnchors{
    {"top", TextAnchor::Top},
    {"middle", TextAnchor::Middle},
    {"bottom", TextAnchor::Bottom},
    {"top-center", TextAnchor::TopCenter},
    {"middle-center", TextAnchor::MiddleCenter},
    {"bottom-center", TextAnchor::BottomCenter},
    {"top-baseline", TextAnchor::TopBaseline},
    {"bottom-baseline", TextAnchor::BottomBaseline},
    {"top-center-baseline", TextAnchor::TopCenterBaseline},
    {"bottom-center-baseline", TextAnchor::BottomCenterBaseline}};

// Serves both `layout-flow` and `mso-layout-flow-alt`, so a row added here is accepted by both.
constexpr NameMap<LayoutFlow> kLayoutFlows{
    {"horizontal", LayoutFlow::Horizontal},
    {"vertical", LayoutFlow::Vertical},
    {"vertical-ideographic", LayoutFlow::VerticalIdeographic},
    {"horizontal-ideographic", LayoutFlow::HorizontalIdeographic},
    {"top-to-bottom", LayoutFlow::TopToBottom},
    {"bottom-to-top", LayoutFlow::BottomToTop}};

constexpr NameMap<TextDirection> kDirections{{"context", TextDirection::Context},
                                             {"ltr", TextDirection::LeftToRight},
                                             {"rtl", TextDirection::RightToLeft}};

// Maps straight to the numbers that wrapStyle holds. The type is int32_t because SetEnum needs the
// table and the field to agree exactly.
constexpr NameMap<int32_t> kWrapStyles{{"square", 0}, {"none", 1}};

// Strips blanks and all control characters at both ends, tabs and line breaks included. The cast
// matters: where char is signed, the bytes of non-ASCII UTF-8 text are negative and would be
// stripped as well. The result is a view into the caller's text.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned char
  // first.
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

std::string_view Unquoted(std::string_view value) {
  // The size test keeps a lone quote mark as it is; without it, size() - 2 would wrap around. One
  // matching pair is removed: a five-character value of abc in quotes gives substr(1, 3), which is
  // abc.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// T is deduced from the field and from the table alike, so a table of the wrong enumeration does
// not compile. The value is lowered before the lookup, which is why the tables are written in
// lower case.
template <class T, size_t kSize>
bool SetEnum(T& target, const Mapping<std::string_view, T> (&names)[kSize],
             std::string_view value) {
  const auto found = Lookup(names, Lowered(value));
  // An unknown word leaves the field as it was, at its default or at what an earlier declaration
  // gave.
  if (found) target = *found;
  return found.has_value();
}

// The counterpart of SetEnum for values that a function reads. `parse` returns an optional, and
// the target is written only when that holds a value.
template <class T, class Parse>
bool SetParsed(T& target, Parse parse, std::string_view value) {
  const auto parsed = parse(value);
  if (parsed) target = static_cast<T>(*parsed);
  return parsed.has_value();
}

bool SetLength(lum::MUnit& target, std::string_view value) {
  return SetParsed(target, ParseLength, value);
}

bool SetFlag(bool& target, std::string_view value) { return SetParsed(target, ParseBool, value); }

bool SetInt(int32_t& target, std::string_view value) { return SetParsed(target, ParseInt, value); }

// Searches for the letters anywhere, so "x", "y", "xy" and "Y X" all work in any order and case.
// Both flags are written each time: a later "flip:x" undoes an earlier "flip:y", and a value with
// neither letter clears both and counts as bad.
bool SetFlip(NVmlStyle& style, std::string_view value) {
  const std::string lowered = Lowered(value);
  style.flipX = lowered.find('x') != std::string::npos;
  style.flipY = lowered.find('y') != std::string::npos;
  return style.flipX || style.flipY;
}

/// Whether the value is good.
bool Apply(NVmlStyle& style, CssProperty property, std::string_view value) {
  switch (property) {
    case CssProperty::Position: return SetEnum(style.position, kPositions, value);
    case CssProperty::Left: return SetLength(style.left, value);
    case CssProperty::Top: return SetLength(style.top, value);
    case CssProperty::Width: return SetLength(style.width, value);
    case CssProperty::Height: return SetLength(style.height, value);
    // Takes plain degrees or a fixed-point count: "90" and "5898240fd" both give 90, as 5898240 /
    // 65536 = 90.
    case CssProperty::Rotation: return SetParsed(style.rotation, ParseFraction, value);
    case CssProperty::MarginLeft: return SetLength(style.marginLeft, value);
    case CssProperty::MarginTop: return SetLength(style.marginTop, value);
    case CssProperty::Flip: return SetFlip(style, value);
    // Cannot fail: whatever is not "hidden" means visible, and the bit is set either way.
    case CssProperty::Visibility: style.hidden = Lowered(value) == "hidden"; return true;
    case CssProperty::MsoPositionHorizontal:
      return SetEnum(style.msoPosHor, kHorizontalAligns, value);
    case CssProperty::MsoPositionVertical: return SetEnum(style.msoPosVer, kVerticalAligns, value);
    case CssProperty::MsoPositionHorizontalRelative:
      return SetEnum(style.msoPosHorRel, kHorizontalRelatives, value);
    case CssProperty::MsoPositionVerticalRelative:
      return SetEnum(style.msoPosVerRel, kVerticalRelatives, value);
    case CssProperty::MsoWrapDistanceBottom: return SetLength(style.distBottom, value);
    case CssProperty::MsoWrapDistanceLeft: return SetLength(style.distLeft, value);
    case CssProperty::MsoWrapDistanceRight: return SetLength(style.distRight, value);
    case CssProperty::MsoWrapDistanceTop: return SetLength(style.distTop, value);
    case CssProperty::MsoWrapStyle: return SetEnum(style.wrapStyle, kWrapStyles, value);
    case CssProperty::ZIndex: return SetInt(style.zIndex, value);
    case CssProperty::Direction: return SetEnum(style.textDir, kDirections, value);
    case CssProperty::LayoutFlow: return SetEnum(style.layoutFlow, kLayoutFlows, value);
    case CssProperty::MsoFitShapeToText: return SetFlag(style.fitShapeToText, value);
    case CssProperty::MsoFitTextToShape: return SetFlag(style.fitTextToShape, value);
    case CssProperty::MsoLayoutFlowAlt: return SetEnum(style.layoutFlowAlt, kLayoutFlows, value);
    case CssProperty::MsoNextTextbox:
      // The '#' is optional. Unlike with the table lookups, the field is overwritten even when the
      // value is bad: a lone "#" leaves an empty id and returns false.
      style.nextTextBoxId = FromUtf8(value.starts_with('#') ? value.substr(1) : value);
      return !style.nextTextBoxId.empty();
    case CssProperty::MsoRotate: return SetInt(style.textRotation, value);
    // Kept as a length so that the unit survives: "80%" is stored as 80 with the unit Percent.
    case CssProperty::MsoTextScale: return SetLength(style.textScale, value);
    case CssProperty::VTextAnchor: return SetEnum(style.textAnchor, kTextAnchors, value);
    case CssProperty::MsoRotateWithShape: return SetFlag(style.rotateWithShape, value);
    case CssProperty::MsoWidthRelative: return SetEnum(style.msoWidthRel, kWidthRelatives, value);
    case CssProperty::MsoHeightRelative:
      return SetEnum(style.msoHeightRel, kHeightRelatives, value);
    // Stored as written, with no scaling: "500" stays 500, which is 50 percent in the tenths that
    // the field counts.
    case CssProperty::MsoWidthPercent: return SetInt(style.msoWidthPercent, value);
    case CssProperty::MsoHeightPercent: return SetInt(style.msoHeightPercent, value);
    case CssProperty::MsoLeftPercent: return SetInt(style.msoLeftPercent, value);
    case CssProperty::MsoTopPercent: return SetInt(style.msoTopPercent, value);
  }
  // Reached only by a number that is no enumerator. The switch has no default, so that compilers
  // which check enumerations can warn when a new property lacks its case.
  return false;
}

}  // namespace

NVmlStyle ParseStyle(std::string_view css) {
  NVmlStyle style;
  while (!css.empty()) {
    // Without a further ';', find gives npos, the largest size_t, and the minimum turns that into
    // the end of the text.
    const size_t end = std::min(css.find(';'), css.size());
    const std::string_view declaration = css.substr(0, end);
    // The clamp is for a last declaration without ';', since removing more than the size is
    // undefined. In "left:10pt;top:5pt" the first pass removes 9 + 1 characters; the second has
    // end = 7 and removes 7, not 8.
    css.remove_prefix(std::min(end + 1, css.size()));

    const size_t colon = declaration.find(':');
    // Also skips the empty pieces that ";;" or a closing "; " leave behind.
    if (colon == std::string_view::npos) continue;
    const auto property = Lookup(kProperties, Lowered(Trim(declaration.substr(0, colon))));
    // Splitting at the first colon keeps later ones in the value. Blanks go before the quotes, as
    // the quotes must be outermost to be seen; blanks inside them stay.
    const std::string_view value = Unquoted(Trim(declaration.substr(colon + 1)));
    if (!property) continue;
    // bitset::set throws for a position outside the set, so the enumerators must stay below 64.
    const auto bit = static_cast<size_t>(*property);
    // Writes the bit either way, so a bad repeat withdraws an earlier good one. After
    // "width:10pt;width:bad" the bit is clear although `width` still holds 10pt; test the bit
    // before trusting the field.
    style.present.set(bit, Apply(style, *property, value));
  }
  return style;
}

}  // namespace inlet::vml
