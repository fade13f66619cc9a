// The artistic effects and photo corrections that are kept with a picture's original image.
#pragma once

#include "platform/lum/drawing/picture_effects.h"

namespace inlet::drawing {

enum class ArtisticKind : uint8_t {
  Blur,
  Cement,
  ChalkSketch,
  CrisscrossEtching,
  Cutout,
  FilmGrain,
  Glass,
  GlowDiffused,
  GlowEdges,
  LightScreen,
  LineDrawing,
  Marker,
  MosaicBubbles,
  PaintBrush,
  PaintStrokes,
  PastelsSmooth,
  PencilGrayscale,
  PencilSketch,
  Photocopy,
  PlasticWrap,
  Texturizer,
  WatercolorSponge
};

struct ArtisticEffect {
  ArtisticKind kind = ArtisticKind::Blur;
  std::optional<EffectDouble> transparency;  // a blur has none
  int32_t parameter = 0;                     // the kind's own: a radius, a pressure, a brush size

  EffectType typeId() const {
    return EffectType(static_cast<int>(EffectType::FirstArtistic) + static_cast<int>(kind));
  }
  bool operator==(const ArtisticEffect&) const = default;
};

/// A stroke across the picture, in fractions of its size.
struct RemovalMark {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;

  bool operator==(const RemovalMark&) const = default;
};

struct BackgroundRemovalEffect {
  RelativeRectangle rectangle;
  std::vector<RemovalMark> foregroundMarks;
  std::vector<RemovalMark> backgroundMarks;

  static EffectType typeId() { return EffectType::BackgroundRemoval; }
  bool operator==(const BackgroundRemovalEffect&) const = default;
};

struct BrightnessContrastEffect {
  EffectDouble brightness;
  EffectDouble contrast;

  static EffectType typeId() { return EffectType::BrightnessContrast; }
  bool operator==(const BrightnessContrastEffect&) const = default;
};

struct ColorTemperatureEffect {
  int32_t temperature = 6500;  // kelvin

  static EffectType typeId() { return EffectType::ColorTemperature; }
  bool operator==(const ColorTemperatureEffect&) const = default;
};

struct SaturationEffect {
  EffectDouble saturation = 1.0;

  static EffectType typeId() { return EffectType::Saturation; }
  bool operator==(const SaturationEffect&) const = default;
};

struct SharpenSoftenEffect {
  EffectDouble amount;

  static EffectType typeId() { return EffectType::SharpenSoften; }
  bool operator==(const SharpenSoftenEffect&) const = default;
};

}  // namespace inlet::drawing
