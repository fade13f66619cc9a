/*
 * Turns a DrawingML colour element into a `DmlColor`, which is a base colour plus a list of
 * transforms still to be applied. `ReadColor` looks for the first colour among the children of a
 * parent and hands it to `ReadColorElement`, which picks the base by the element's token and then
 * gathers the transforms from the element's own children. Nothing is resolved here: scheme colours
 * stay symbolic and transforms stay unapplied. A base that cannot be read is left as monostate,
 * which callers detect with `DmlColor::Good`.
 */
#include "platform/lum/dml/color.h"

#include <algorithm>

#include "platform/lum/dml/attributes.h"
#include "platform/lum/drawing/color_helper.h"
#include "platform/lum/drawing/named_colors.h"

namespace inlet::dml {
namespace {

using enum xml::Token;
using enum drawing::TransformOperation;
using Scheme = SchemeColorValue;

// The bg and tx names keep enumerators of their own and are not folded into dk and lt here.
// `MapSchemeColorValue` shares the table, so a change reaches both it and a:schemeClr.
constexpr NameMap<Scheme> kSchemeColors{{"phClr", Scheme::Placeholder},
                                        {"dk1", Scheme::Dark1},
                                        {"lt1", Scheme::Light1},
                                        {"dk2", Scheme::Dark2},
                                        {"lt2", Scheme::Light2},
                                        {"accent1", Scheme::Accent1},
                                        {"accent2", Scheme::Accent2},
                                        {"accent3", Scheme::Accent3},
                                        {"accent4", Scheme::Accent4},
                                        {"accent5", Scheme::Accent5},
                                        {"accent6", Scheme::Accent6},
                                        {"hlink", Scheme::Hyperlink},
                                        {"folHlink", Scheme::FollowedHyperlink},
                                        {"bg1", Scheme::Background1},
                                        {"bg2", Scheme::Background2},
                                        {"tx1", Scheme::Text1},
                                        {"tx2", Scheme::Text2}};

// A child whose token is absent here is skipped by `ReadColorElement`. A new operation must also
// suit `ReadTransformValue`, where whatever has no case of its own is read as a fraction.
constexpr EnumMap<xml::Token, drawing::TransformOperation> kTransforms{
    {a_tint, Tint},         {a_shade, Shade},
    {a_comp, Complement},   {a_inv, Inverse},
    {a_gray, Gray},         {a_alpha, Alpha},
    {a_alphaOff, AlphaOff}, {a_alphaMod, AlphaMod},
    {a_hue, Hue},           {a_hueOff, HueOff},
    {a_hueMod, HueMod},     {a_sat, Sat},
    {a_satOff, SatOff},     {a_satMod, SatMod},
    {a_lum, Lum},           {a_lumOff, LumOff},
    {a_lumMod, LumMod},     {a_red, Red},
    {a_redOff, RedOff},     {a_redMod, RedMod},
    {a_green, Green},       {a_greenOff, GreenOff},
    {a_greenMod, GreenMod}, {a_blue, Blue},
    {a_blueOff, BlueOff},   {a_blueMod, BlueMod},
    {a_gamma, Gamma},       {a_invGamma, InverseGamma}};

// An empty result makes the caller drop the transform. Operations without an operand therefore
// return 0, not nullopt, or a:gray and its like would be lost. Hue and HueOff are angles and keep
// the integer as written, while HueMod is a factor and takes the fraction path.
std::optional<double> ReadTransformValue(const xml::Element& element,
                                         drawing::TransformOperation operation) {
  switch (operation) {
    case Complement:
    case Inverse:
    case Gray:
    case Gamma:
    case InverseGamma: return 0;
    case Hue:
    case HueOff: return element.Int(at_val);
    default: return ReadFraction(element, at_val);
  }
}

// Gives the row in the table rather than the entry, because `ReadSystemColor` turns the row into
// an enumerator. The comparison is exact, including case.
std::optional<size_t> FindName(std::span<const drawing::NamedColor> colors,
                               const xml::Element& element) {
  const std::string_view name = ReadName(element, at_val);
  const auto found = std::find_if(colors.begin(), colors.end(),
                                  [name](const auto& color) { return color.name == name; });
  if (found == colors.end()) return std::nullopt;
  return found - colors.begin();
}

std::optional<uint32_t> ReadRgb(const xml::Element& element, xml::Token attribute) {
  const auto value = element.Hex(attribute);
  if (!value) return std::nullopt;
  // The mask keeps stray higher bits out of `Rgb::value` and `System::lastColor`.
  return *value & drawing::kRgbMask;
}

// A known name wins and keeps lastClr beside it, with 0 standing in when lastClr is absent. An
// unknown name falls back to lastClr as a plain RGB colour, and with neither the colour is not
// `Good`.
DmlColor::Base ReadSystemColor(const xml::Element& element) {
  const auto lastColor = ReadRgb(element, at_lastClr);
  if (const auto index = FindName(drawing::SystemColors(), element)) {
    // The cast needs the rows of `SystemColors()` to be in the order of the `SystemColor`
    // enumerators.
    return DmlColor::System{static_cast<drawing::SystemColor>(*index), lastColor.value_or(0)};
  }
  if (lastColor) return DmlColor::Rgb{*lastColor};
  return {};
}

DmlColor::Base ReadBase(const xml::Element& element) {
  const auto component = [&](xml::Token name) {
    return element.Percentage(name, kWholePercentage).value_or(0);
  };
  const auto fraction = [&](xml::Token name) { return ReadFraction(element, name).value_or(0); };

  switch (element.GetToken()) {
    case a_srgbClr:
      if (const auto rgb = ReadRgb(element, at_val)) return DmlColor::Rgb{*rgb};
      return {};
    case a_schemeClr:
      if (const auto scheme = element.Enum(at_val, kSchemeColors)) return *scheme;
      return {};
    case a_prstClr: {
      const auto index = FindName(drawing::PresetColors(), element);
      // The `|` binds tighter than `?:`, so a found rgb of 0x336699 becomes 0xFF336699 and an
      // unknown name gives 0. Even then the base is a Preset and counts as `Good`, unlike an
      // unknown scheme name.
      return DmlColor::Preset{index ? drawing::kOpaque | drawing::PresetColors()[*index].rgb : 0};
    }
    // Missing components count as 0 here and in a:hslClr, so these two kinds are `Good` whatever
    // their attributes hold.
    case a_scrgbClr: return DmlColor::Crgb{component(at_r), component(at_g), component(at_b)};
    case a_hslClr:
      return DmlColor::Hsl{element.Int(at_hue).value_or(0), fraction(at_sat), fraction(at_lum)};
    case a_sysClr: return ReadSystemColor(element);
    default: return {};
  }
}

}  // namespace

std::optional<SchemeColorValue> MapSchemeColorValue(std::string_view name) {
  return Lookup(kSchemeColors, name);
}

bool IsColorElement(const xml::Element& element) {
  // Keep this list in step with the cases of `ReadBase`. A kind missing here is never found by
  // `ReadColor`, and one missing there yields a colour that is not `Good`.
  constexpr xml::Token kKinds[] = {a_srgbClr,  a_schemeClr, a_prstClr,
                                   a_scrgbClr, a_hslClr,    a_sysClr};
  return std::ranges::count(kKinds, element.GetToken()) != 0;
}

DmlColor ReadColorElement(const xml::Element& element) {
  DmlColor color{ReadBase(element)};
  for (const xml::Element& child : element) {
    const auto operation = Lookup(kTransforms, child.GetToken());
    if (!operation) continue;
    if (const auto value = ReadTransformValue(child, *operation)) {
      // Transforms are kept in document order, repeats included, since applying them in another
      // order can give another colour. A scheme colour with a:lumMod and then a:lumOff ends up
      // with LumMod first and LumOff second.
      color.transforms.push_back({*operation, *value});
    }
  }
  return color;
}

DmlColor ReadColor(const xml::Element& parent) {
  for (const xml::Element& child : parent) {
    // The first colour child decides, even if its value turns out unreadable; later siblings are
    // not tried as a substitute.
    if (IsColorElement(child)) return ReadColorElement(child);
  }
  return {};
}

}  // namespace inlet::dml
