// The effects of a picture as they are parsed: those of a:blip, and those of its image layer.
#pragma once

#include <map>

#include "platform/lum/dml/effects.h"

namespace inlet::dml {

/// At most one effect of each kind.
struct BlipEffects {
  // A:clrChange carries two colours, and either can fail `DmlColor::Good` on its own while the
  // surrounding optional is set.
  struct ColorChange {
    DmlColor from;
    DmlColor to;
    bool useAlpha;
  };
  struct Duotone {
    DmlColor first;
    DmlColor second;
  };
  struct Hsl {
    int32_t hue;
    double saturation, luminance;
  };
  struct Luminance {
    double brightness, contrast;
  };
  struct Tint {
    int32_t hue;
    double amount;
  };

  // An empty optional means the effect is not recorded, which differs from an effect whose amount
  // is zero. The plain `bool` effects have no operand, so the flag alone says that they are there.
  std::optional<double> alphaBiLevel;
  bool alphaCeiling = false;
  bool alphaFloor = false;
  std::optional<DmlColor> alphaInverse;
  std::optional<double> alphaModulateFixed;
  std::optional<double> alphaReplace;
  std::optional<double> biLevel;
  std::optional<Blur> blur;
  std::optional<ColorChange> colorChange;
  std::optional<DmlColor> colorReplace;
  std::optional<Duotone> duotone;
  // `FillOverlay` owns its fill through a unique_ptr, so the whole struct can be moved but not
  // copied. `Blip` holds it by shared_ptr, so copies of a `Blip` share one set of effects.
  std::optional<FillOverlay> fillOverlay;
  bool grayscale = false;
  std::optional<Hsl> hsl;
  std::optional<Luminance> luminance;
  std::optional<Tint> tint;
};

struct ImageLayer {
  struct Artistic {
    std::optional<double> transparency;
    std::optional<int32_t> parameter;
  };
  struct BackgroundRemoval {
    drawing::RelativeRectangle rectangle;
    std::vector<drawing::RemovalMark> foregroundMarks;
    std::vector<drawing::RemovalMark> backgroundMarks;
  };
  struct BrightnessContrast {
    std::optional<double> brightness;
    std::optional<double> contrast;
  };
  struct ColorTemperature {
    std::optional<int32_t> kelvin;
  };
  struct Correction {
    std::optional<double> amount;
  };

  WStr embed;
  // Keyed by kind, so a kind occurs once at most, and iteration follows the order of the keys
  // rather than that of the document.
  std::map<drawing::ArtisticKind, Artistic> artistic;
  std::optional<BackgroundRemoval> backgroundRemoval;
  std::optional<BrightnessContrast> brightnessContrast;
  std::optional<ColorTemperature> colorTemperature;
  std::optional<Correction> saturation;
  std::optional<Correction> sharpenSoften;
};

// `ReadBlipFill` calls this for its a:blip child.
Blip ReadBlip(const xml::Element& element);

}  // namespace inlet::dml
