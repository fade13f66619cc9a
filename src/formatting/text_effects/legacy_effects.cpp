/*
 * Replaces the plain outline, shadow, emboss and imprint flags of a run with effect objects from
 * the shared pool. The flags are handled one after another, each taken out of the bag before its
 * effects are set. The looks are fixed, apart from the outline, which takes the colour of the run.
 */
#include "formatting/text_effects/legacy_effects.h"

#include "drawing/convert/host_color.h"
#include "formatting/text_effects/effect_pool.h"
#include "platform/lum/xml/values.h"

namespace inlet {
namespace {

using drawing::Color;
using drawing::RectangleAlignment;
using lum::NPropertyBagRef;
using enum drawing::TransformOperation;

constexpr int32_t kPoint = static_cast<int32_t>(xml::Unit::Emu);
constexpr double kDownRight = 45 * drawing::kDegree;
constexpr double kUpLeft = 225 * drawing::kDegree;
constexpr double kOutlineWidth = 0.75 * kPoint;
constexpr uint32_t kBlack = 0x000000;

struct LegacyShadow {
  int32_t blurRadius;
  int32_t distance;
  double direction;
  double scale;
  RectangleAlignment alignment;
  double alpha;
};

// A blur of 4 points, cast 3 points away at 45 degrees, in black at an alpha of 0.4.
constexpr LegacyShadow kShadow{4 * kPoint, 3 * kPoint, kDownRight, 1, RectangleAlignment::TopLeft,
                               0.4};
constexpr LegacyShadow kEmboss{0, 2 * kPoint, kUpLeft, 0, RectangleAlignment::None, 0.5};
constexpr LegacyShadow kImprint{0, 2 * kPoint, kDownRight, 0, RectangleAlignment::None, 0.5};

// The flag is removed even when it is off, so no explicit "off" stays behind in the bag.
bool TakeFlag(NPropertyBagRef& bag, const Property<Flag>& property) {
  const bool isOn = bag.Get(property);
  bag.Remove(property);
  return isOn;
}

TxShadowEffect MakeLegacyShadow(const LegacyShadow& look) {
  TxShadowEffect shadow;
  shadow.blurRadius = look.blurRadius;
  shadow.distance = look.distance;
  shadow.direction = look.direction;
  shadow.scaleX = shadow.scaleY = look.scale;
  shadow.skewX = shadow.skewY = 0.0;
  shadow.alignment = look.alignment;
  shadow.color = Color{Color::Rgb{kBlack}, {{Alpha, look.alpha}}};
  return shadow;
}

drawing::Outline MakeLegacyOutline(Color color) {
  return {.width = kOutlineWidth,
          .endingCap = drawing::LineCap::Flat,
          .compoundLine = drawing::CompoundLine::Single,
          .alignment = drawing::PenAlignment::Center,
          .dashType = drawing::LineDashType::Solid,
          .joinType = drawing::LineJoinType::Round,
          .fill = drawing::Fill::Solid(std::move(color))};
}

void ApplyLegacyOutline(NTxEffectPool& pool, NPropertyBagRef& bag) {
  // A run without a colour gets a black outline.
  const ColorRecord* record = bag.Get(run::kColor);
  Color color = record ? ConvertHostColorToDrawingColor(record) : Color::fromRgb(kBlack);
  // TakeFlag has just removed this flag; it is set again because the text is still outlined.
  bag.Set(run::kOutline, true);
  // The fill is stated as none and not just left out: ConvertRunEffects later gives the run's
  // colour to a run that has no text fill, which would fill the hollow letters.
  pool.Set(bag, run::kTextFill, drawing::Fill::No());
  pool.Set(bag, run::kTextOutline, MakeLegacyOutline(std::move(color)));
}

void ApplyLegacyShadow(NTxEffectPool& pool, NPropertyBagRef& bag) {
  pool.Set(bag, run::kShadowEffect, MakeLegacyShadow(kShadow));
}

// Emboss and imprint differ only in the direction of the shadow, 225 against 45 degrees. The text
// fill is not touched here, so the run's colour can still become the fill.
void ApplyLegacyEmbossImprint(const LegacyShadow& look, NTxEffectPool& pool, NPropertyBagRef& bag) {
  const Color edge{drawing::SchemeColor::Background1, {{Alpha, 0.5}, {LumMod, 0.75}}};
  bag.Set(run::kOutline, true);
  pool.Set(bag, run::kShadowEffect, MakeLegacyShadow(look));
  pool.Set(bag, run::kTextOutline, MakeLegacyOutline(edge));
}

}  // namespace

void ConvertLegacyRunEffects(NTxEffectPool& pool, NPropertyBagRef& bag) {
  // Where two set the same effect, the later wins.
  if (TakeFlag(bag, run::kOutline)) ApplyLegacyOutline(pool, bag);
  if (TakeFlag(bag, run::kShadow)) ApplyLegacyShadow(pool, bag);
  // With shadow and emboss both on, the 3 point shadow set above gives way to the 2 point one of
  // the emboss.
  if (TakeFlag(bag, run::kEmboss)) ApplyLegacyEmbossImprint(kEmboss, pool, bag);
  if (TakeFlag(bag, run::kImprint)) ApplyLegacyEmbossImprint(kImprint, pool, bag);
}

}  // namespace inlet
