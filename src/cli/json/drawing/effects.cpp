// The effects of pictures and of shapes: each is its type id and its parameters.

#include "cli/json/drawing/values.h"

namespace inlet::cli {

using namespace drawing;

static void Write(Json& json, const RemovalMark& mark) {
  json.Object([&] {
    json.Member("x1", mark.x1);
    json.Member("y1", mark.y1);
    json.Member("x2", mark.x2);
    json.Member("y2", mark.y2);
  });
}

template <class Kind>
static void WriteParameters(Json&, const Kind&) requires std::is_empty_v<Kind> {}

static void WriteParameters(Json& json, const AlphaBiLevelEffect& effect) {
  json.Member("threshold", effect.threshold);
}

static void WriteParameters(Json& json, const AlphaInverseEffect& effect) {
  json.Member("colors", effect.colors);
}

static void WriteParameters(Json& json, const AlphaModulateFixedEffect& effect) {
  json.Member("amount", effect.amount);
}

static void WriteParameters(Json& json, const AlphaReplaceEffect& effect) {
  json.Member("alpha", effect.alpha);
}

static void WriteParameters(Json& json, const BiLevelEffect& effect) {
  json.Member("threshold", effect.threshold);
}

static void WriteParameters(Json& json, const BlurEffect& effect) {
  json.Member("radius", effect.radius);
  json.Member("grow", effect.grow);
}

static void WriteParameters(Json& json, const ColorChangeEffect& effect) {
  json.Member("from", effect.from);
  json.Member("to", effect.to);
  json.Member("useAlpha", effect.useAlpha);
}

static void WriteParameters(Json& json, const ColorReplaceEffect& effect) {
  json.Member("color", effect.color);
}

static void WriteParameters(Json& json, const DuotoneEffect& effect) {
  json.Member("first", effect.first);
  json.Member("second", effect.second);
}

static void WriteParameters(Json& json, const FillOverlayEffect& effect) {
  json.Member("blendMode", effect.blendMode);
  WriteIfSet(json, "fill", effect.fill);
}

static void WriteParameters(Json& json, const HSLEffect& effect) {
  json.Member("hue", effect.hue);
  json.Member("luminance", effect.luminance);
  json.Member("saturation", effect.saturation);
}

static void WriteParameters(Json& json, const LuminanceEffect& effect) {
  json.Member("brightness", effect.brightness);
  json.Member("contrast", effect.contrast);
}

static void WriteParameters(Json& json, const TintEffect& effect) {
  json.Member("amount", effect.amount);
  json.Member("hue", effect.hue);
}

static void WriteParameters(Json& json, const ArtisticEffect& effect) {
  json.Member("transparency", effect.transparency);
  json.Member("parameter", effect.parameter);
}

static void WriteParameters(Json& json, const BackgroundRemovalEffect& effect) {
  json.Member("rectangle", effect.rectangle);
  json.Member("foregroundMarks", effect.foregroundMarks);
  json.Member("backgroundMarks", effect.backgroundMarks);
}

static void WriteParameters(Json& json, const BrightnessContrastEffect& effect) {
  json.Member("brightness", effect.brightness);
  json.Member("contrast", effect.contrast);
}

static void WriteParameters(Json& json, const ColorTemperatureEffect& effect) {
  json.Member("temperature", effect.temperature);
}

static void WriteParameters(Json& json, const SaturationEffect& effect) {
  json.Member("saturation", effect.saturation);
}

static void WriteParameters(Json& json, const SharpenSoftenEffect& effect) {
  json.Member("amount", effect.amount);
}

static void WriteParameters(Json& json, const GlowEffect& effect) {
  json.Member("color", effect.color);
  json.Member("radius", effect.radius);
}

static void WriteParameters(Json& json, const InnerShadowEffect& effect) {
  json.Member("color", effect.color);
  json.Member("blurRadius", effect.blurRadius);
  json.Member("distance", effect.distance);
  json.Member("direction", effect.direction);
}

static void WriteParameters(Json& json, const PresetShadowEffect& effect) {
  json.Member("color", effect.color);
  json.Member("preset", effect.preset);
  json.Member("distance", effect.distance);
  json.Member("direction", effect.direction);
}

static void WriteParameters(Json& json, const SoftEdgesEffect& effect) {
  json.Member("radius", effect.radius);
}

static void WriteParameters(Json& json, const Projection& projection) {
  json.Member("blurRadius", projection.blurRadius);
  json.Member("distance", projection.distance);
  json.Member("direction", projection.direction);
  json.Member("scaleX", projection.scaleX);
  json.Member("scaleY", projection.scaleY);
  json.Member("skewX", projection.skewX);
  json.Member("skewY", projection.skewY);
  json.Member("alignment", projection.alignment);
  json.Member("rotateWithShape", projection.rotateWithShape);
}

static void WriteParameters(Json& json, const OuterShadowEffect& effect) {
  json.Member("color", effect.color);
  WriteParameters(json, effect.projection);
}

static void WriteParameters(Json& json, const ReflectionEffect& effect) {
  json.Member("startOpacity", effect.startOpacity);
  json.Member("endOpacity", effect.endOpacity);
  json.Member("startPosition", effect.startPosition);
  json.Member("endPosition", effect.endPosition);
  json.Member("fadeDirection", effect.fadeDirection);
  WriteParameters(json, effect.projection);
}

template <class Kind>
static void WriteEffect(Json& json, const Kind& effect) {
  json.Object([&] {
    json.Member("id", effect.typeId());
    WriteParameters(json, effect);
  });
}

void Write(Json& json, const Effect& effect) {
  std::visit([&](const auto& kind) { WriteEffect(json, kind); }, effect);
}

void Write(Json& json, const EffectList& effects) {
  const auto member = [&](std::string_view key, const auto& effect) {
    if (!effect) return;
    json.Key(key);
    WriteEffect(json, *effect);
  };
  json.Object([&] {
    member("blur", effects.blur);
    member("fillOverlay", effects.fillOverlay);
    member("glow", effects.glow);
    member("innerShadow", effects.innerShadow);
    member("outerShadow", effects.outerShadow);
    member("presetShadow", effects.presetShadow);
    member("reflection", effects.reflection);
    member("softEdges", effects.softEdges);
  });
}

}  // namespace inlet::cli
