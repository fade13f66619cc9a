#include "drawing/convert/picture_effects.h"

#include "drawing/convert/assign.h"
#include "drawing/convert/color.h"
#include "drawing/convert/fill.h"

namespace inlet {
namespace {

using namespace drawing;
using Kind = ArtisticKind;

/// In the order of `ArtisticKind`.
constexpr ArtisticEffect kArtisticDefaults[] = {
    {Kind::Blur, std::nullopt, 10},   {Kind::Cement, 0.0, 24},
    {Kind::ChalkSketch, 0.0, 0},      {Kind::CrisscrossEtching, 0.75, 30},
    {Kind::Cutout, 0.0, 2},           {Kind::FilmGrain, 0.0, 40},
    {Kind::Glass, 0.0, 34},           {Kind::GlowDiffused, 0.0, 5},
    {Kind::GlowEdges, 0.15, 3},       {Kind::LightScreen, 0.0, 4},
    {Kind::LineDrawing, 0.25, 0},     {Kind::Marker, 0.0, 97},
    {Kind::MosaicBubbles, 0.0, 14},   {Kind::PaintBrush, 0.0, 2},
    {Kind::PaintStrokes, 0.0, 5},     {Kind::PastelsSmooth, 0.0, 34},
    {Kind::PencilGrayscale, 0.0, 27}, {Kind::PencilSketch, 0.0, 22},
    {Kind::Photocopy, 0.3, 2},        {Kind::PlasticWrap, 0.0, 5},
    {Kind::Texturizer, 0.0, 34},      {Kind::WatercolorSponge, 0.0, 2}};

ArtisticEffect ConvertArtisticEffect(Kind kind, const dml::ImageLayer::Artistic& source) {
  ArtisticEffect effect = kArtisticDefaults[static_cast<size_t>(kind)];
  if (effect.transparency) Assign(effect.transparency, source.transparency);
  Assign(effect.parameter, source.parameter);
  return effect;
}

BackgroundRemovalEffect ConvertBackgroundRemoval(const dml::ImageLayer::BackgroundRemoval& source) {
  return {source.rectangle, source.foregroundMarks, source.backgroundMarks};
}

void AppendAlphaEffects(const dml::BlipEffects& source, Effects& effects) {
  if (source.alphaBiLevel) effects.push_back(AlphaBiLevelEffect{*source.alphaBiLevel});
  if (source.alphaCeiling) effects.push_back(AlphaCeilingEffect{});
  if (source.alphaFloor) effects.push_back(AlphaFloorEffect{});
  if (source.alphaInverse) {
    effects.push_back(AlphaInverseEffect{{ConvertDmlColor(*source.alphaInverse)}});
  }
  if (source.alphaModulateFixed) {
    effects.push_back(AlphaModulateFixedEffect{*source.alphaModulateFixed});
  }
  if (source.alphaReplace) effects.push_back(AlphaReplaceEffect{*source.alphaReplace});
}

}  // namespace

BlurEffect ConvertDmlBlurEffect(const dml::Blur& source) {
  BlurEffect blur;
  AssignAs<double>(blur.radius, source.radius);
  Assign(blur.grow, source.grow);
  return blur;
}

FillOverlayEffect ConvertDmlFillOverlay(const dml::FillOverlay& source,
                                        INDmlPictureSource* helper) {
  FillOverlayEffect overlay{source.blendMode};
  if (source.fill) overlay.fill = NDmlFillConverter(helper).ConvertDmlFill(*source.fill);
  return overlay;
}

Effects ConvertBlipEffects(const dml::BlipEffects& source, INDmlPictureSource* helper) {
  Effects effects;
  AppendAlphaEffects(source, effects);
  if (source.biLevel) effects.push_back(BiLevelEffect{*source.biLevel});
  if (source.blur) effects.push_back(ConvertDmlBlurEffect(*source.blur));
  if (const auto& change = source.colorChange) {
    effects.push_back(ColorChangeEffect{ConvertDmlColor(change->from), ConvertDmlColor(change->to),
                                        change->useAlpha});
  }
  if (source.colorReplace) {
    effects.push_back(ColorReplaceEffect{ConvertDmlColor(*source.colorReplace)});
  }
  if (const auto& duotone = source.duotone) {
    effects.push_back(
        DuotoneEffect{ConvertDmlColor(duotone->first), ConvertDmlColor(duotone->second)});
  }
  if (source.fillOverlay) effects.push_back(ConvertDmlFillOverlay(*source.fillOverlay, helper));
  if (source.grayscale) effects.push_back(GrayscaleEffect{});
  if (const auto& hsl = source.hsl) {
    effects.push_back(HSLEffect{PositiveFixedAngle(hsl->hue), hsl->luminance, hsl->saturation});
  }
  if (const auto& luminance = source.luminance) {
    effects.push_back(LuminanceEffect{luminance->brightness, luminance->contrast});
  }
  if (const auto& tint = source.tint) {
    effects.push_back(TintEffect{tint->amount, PositiveFixedAngle(tint->hue)});
  }
  return effects;
}

Effects ConvertArtisticEffects(const dml::ImageLayer& source) {
  Effects effects;
  for (const auto& [kind, artistic] : source.artistic) {
    effects.push_back(ConvertArtisticEffect(kind, artistic));
  }
  if (source.backgroundRemoval) {
    effects.push_back(ConvertBackgroundRemoval(*source.backgroundRemoval));
  }
  if (const auto& levels = source.brightnessContrast) {
    effects.push_back(
        BrightnessContrastEffect{levels->brightness.value_or(0), levels->contrast.value_or(0)});
  }
  if (source.colorTemperature) {
    ColorTemperatureEffect effect;
    Assign(effect.temperature, source.colorTemperature->kelvin);
    effects.push_back(effect);
  }
  if (source.saturation) effects.push_back(SaturationEffect{source.saturation->amount.value_or(1)});
  if (source.sharpenSoften) {
    effects.push_back(SharpenSoftenEffect{source.sharpenSoften->amount.value_or(0)});
  }
  return effects;
}

}  // namespace inlet
