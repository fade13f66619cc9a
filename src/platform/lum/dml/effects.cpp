/*
 * Parses the children of a:effectLst into an `EffectList`, one slot for each kind of effect.
 * `ReadEffectList` dispatches on the child's token, and the shadow and reflection readers all
 * build on `ReadProjection` for their common attributes. Colours and fills nested in an effect go
 * through `ReadColor` and `ReadFill`. Attributes that are not given mostly stay empty optionals,
 * so that a consumer can tell them from explicit values.
 */
#include "platform/lum/dml/effects.h"

#include "platform/lum/dml/attributes.h"
#include "platform/lum/dml/presets.h"

namespace inlet::dml {
namespace {

using enum xml::Token;
using drawing::BlendMode;

constexpr NameMap<BlendMode> kBlendModes{{"over", BlendMode::Over},
                                         {"mult", BlendMode::Multiply},
                                         {"screen", BlendMode::Screen},
                                         {"darken", BlendMode::Darken},
                                         {"lighten", BlendMode::Lighten}};

constexpr std::string_view kShadowPrefix = "shdw";
constexpr int64_t kPresetShadowCount = 20;

// Reads the union of the attributes, whichever element it is given. Those that a kind does not
// carry stay empty, so inner shadows, for one, simply have no scale.
Projection ReadProjection(const xml::Element& element) {
  return {.blurRadius = ReadLength(element, at_blurRad),
          .distance = ReadLength(element, at_dist),
          .direction = element.Int(at_dir),
          .scaleX = ReadFraction(element, at_sx),
          .scaleY = ReadFraction(element, at_sy),
          .skewX = element.Int(at_kx),
          .skewY = element.Int(at_ky),
          .alignment = MapRectAlignment(ReadName(element, at_algn)),
          .rotateWithShape = element.Bool(at_rotWithShape)};
}

Shadow ReadShadow(const xml::Element& element) {
  return {ReadProjection(element), ReadColor(element)};
}

// Names count from 1 and `preset` from 0, so "shdw14" gives 13. Another prefix, or a number
// outside 1 to 20 such as "shdw21", leaves the default 0, the same result as "shdw1".
PresetShadow ReadPresetShadow(const xml::Element& element) {
  PresetShadow result{.shadow = ReadShadow(element)};
  if (const std::string_view name = ReadName(element, at_prst); name.starts_with(kShadowPrefix)) {
    const int64_t number = xml::ParseInteger(name.substr(kShadowPrefix.size())).value_or(0);
    // The range is checked on the 64-bit number, before the cast, so a huge number cannot wrap
    // into a valid preset.
    if (number >= 1 && number <= kPresetShadowCount) {
      result.preset = static_cast<int32_t>(number - 1);
    }
  }
  return result;
}

Reflection ReadReflection(const xml::Element& element) {
  return {.projection = ReadProjection(element),
          .startAlpha = ReadFraction(element, at_stA),
          .endAlpha = ReadFraction(element, at_endA),
          .startPosition = ReadFraction(element, at_stPos),
          .endPosition = ReadFraction(element, at_endPos),
          .fadeDirection = element.Int(at_fadeDir)};
}

}  // namespace

Blur ReadBlur(const xml::Element& element) {
  return {ReadLength(element, at_rad), element.Bool(at_grow)};
}

FillOverlay ReadFillOverlay(const xml::Element& element) {
  // An absent or unknown blend mode becomes Over. The fill is null when the element has no fill
  // child.
  return {element.Enum(at_blend, kBlendModes).value_or(BlendMode::Over), ReadFill(element)};
}

// Each case overwrites its slot, so when a kind is repeated the last child wins. Unknown children
// are ignored.
EffectList ReadEffectList(const xml::Element& element) {
  EffectList list;
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case a_blur: list.blur = ReadBlur(child); break;
      case a_fillOverlay: list.fillOverlay = ReadFillOverlay(child); break;
      case a_glow: list.glow = Glow{ReadLength(child, at_rad), ReadColor(child)}; break;
      case a_innerShdw: list.innerShadow = std::make_unique<Shadow>(ReadShadow(child)); break;
      case a_outerShdw: list.outerShadow = std::make_unique<Shadow>(ReadShadow(child)); break;
      case a_prstShdw:
        list.presetShadow = std::make_unique<PresetShadow>(ReadPresetShadow(child));
        break;
      case a_reflection:
        list.reflection = std::make_unique<Reflection>(ReadReflection(child));
        break;
      // The optional is also the only mark that the effect exists, so a missing rad is stored as
      // 0. Blur and glow need no such default, as they have structs to hold an empty radius.
      case a_softEdge: list.softEdgeRadius = ReadLength(child, at_rad).value_or(0); break;
      default: break;
    }
  }
  return list;
}

}  // namespace inlet::dml
