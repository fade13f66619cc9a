// What an area or a line is painted with: nothing, a colour, a pattern, a gradient or a picture.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "platform/lum/drawing/boxed.h"
#include "platform/lum/drawing/layer_effects.h"
#include "platform/lum/drawing/media.h"

namespace inlet::drawing {

// Declared ahead because the types contain each other: a fill holds a picture, whose effects can
// hold a fill again.
struct Fill;

enum class FillType : uint8_t { No, Group, Solid, Pattern, Picture, Gradient };
enum class FillShadeType : uint8_t { Linear, Shape, Circle, Rectangle };
enum class TileFlip : uint8_t { None, X, Y, XY };
enum class BlendMode : uint8_t { Over, Multiply, Screen, Darken, Lighten };
enum class BlipLinkKind : uint8_t { Embedded, Linked, EmbeddedAndLinked };
enum class BlipCompression : uint8_t { Email, Screen, Print, HighQualityPrint, None };

/// A hatch style; `dml::MapPresetPattern` knows them all.
enum class PresetPattern : uint8_t { Percent5 = 6 };

// The inner fill is boxed, since a fill held directly would make the type contain itself.
struct FillOverlayEffect {
  BlendMode blendMode = BlendMode::Over;
  Boxed<Fill> fill;

  static EffectType typeId() { return EffectType::FillOverlay; }
  bool operator==(const FillOverlayEffect&) const = default;
};

using Effect =
    std::variant<AlphaBiLevelEffect, AlphaCeilingEffect, AlphaFloorEffect, AlphaInverseEffect,
                 AlphaModulateFixedEffect, AlphaReplaceEffect, BiLevelEffect, BlurEffect,
                 ColorChangeEffect, ColorReplaceEffect, DuotoneEffect, FillOverlayEffect,
                 GrayscaleEffect, HSLEffect, LuminanceEffect, TintEffect, ArtisticEffect,
                 BackgroundRemovalEffect, BrightnessContrastEffect, ColorTemperatureEffect,
                 SaturationEffect, SharpenSoftenEffect>;
using Effects = std::vector<Effect>;

/// The original image of a picture, and the effects that made the picture from it.
struct PictureLayer {
  ComPtr<INTxHostMedia> blipAtom;
  // Order counts in comparisons: the same effects in another sequence make an unequal layer.
  Effects effects;

  bool operator==(const PictureLayer&) const = default;
};

// An unset option differs from a stated default, so a blip with `useLocalDpi` false does not equal
// one that leaves it out.
struct Blip {
  ComPtr<INTxHostMedia> blipAtom;
  std::optional<BlipLinkKind> linkKind;
  std::optional<BlipCompression> compression;
  std::optional<bool> useLocalDpi;
  Effects effects;
  Boxed<PictureLayer> imageLayer;

  bool operator==(const Blip&) const = default;
};

// The numbers are plain doubles and compare exactly, without the tolerance that `EffectDouble`
// gives the parameters of effects.
struct Tile {
  std::optional<double> horizontalOffset;
  std::optional<double> verticalOffset;
  std::optional<double> horizontalRatio;
  std::optional<double> verticalRatio;
  std::optional<RectangleAlignment> alignment;

  bool operator==(const Tile&) const = default;
};

// Stretching and tiling are separate fields, and the type itself does not stop a picture from
// stating both.
struct Picture {
  std::optional<Blip> blip;
  std::optional<uint32_t> dpi;
  std::optional<bool> stretched;
  std::optional<RelativeRectangle> sourceRectangle;
  std::optional<RelativeRectangle> stretchRectangle;
  Boxed<Tile> tile;

  bool operator==(const Picture&) const = default;
};

struct GradientStop {
  Color color;
  double position = 0;

  bool operator==(const GradientStop&) const = default;
};

struct Gradient {
  // Unset means that no list was stated, which is not equal to a list without stops.
  std::optional<std::vector<GradientStop>> stops;
  std::optional<FillShadeType> shadeType;
  std::optional<PositiveFixedAngle> linearAngle;
  std::optional<bool> angleScaled;
  std::optional<RelativeRectangle> focusRectangle;
  std::optional<RelativeRectangle> tileRectangle;

  bool operator==(const Gradient&) const = default;
};

// The type says which of the other members apply. Changing it clears none of them, and filling
// them in does not set it, apart from `setColor`.
struct Fill {
  std::optional<FillType> type;
  std::optional<TileFlip> tileFlip;
  std::optional<bool> rotateWithShape;
  std::optional<PresetPattern> pattern;
  Color color;  // of a solid fill, and the foreground of a pattern
  Boxed<Color> backgroundColor;
  Boxed<Gradient> gradient;
  Boxed<Picture> picture;

  static Fill No() { return {.type = FillType::No}; }
  static Fill Group() { return {.type = FillType::Group}; }
  static Fill Solid(Color color) { return {.type = FillType::Solid, .color = std::move(color)}; }

  /// A fill that has no type yet becomes solid.
  void setColor(Color newColor) {
    // A type that is already set stays: on a pattern fill this changes only the foreground, and
    // the fill remains a pattern.
    color = std::move(newColor);
    if (!type) type = FillType::Solid;
  }
  // Makes the picture's blip on first use, so the caller can write to it at once. The type is left
  // alone: a fill without one stays null until the caller sets `FillType::Picture`.
  Blip& mutableBlip() {
    std::optional<Blip>& blip = picture.Edit().blip;
    return blip ? *blip : blip.emplace();
  }

  // Only the type counts, so a fill with a colour or picture but no type is still null, while
  // `No()` is not: it states that nothing is painted.
  bool isNull() const { return !type; }
  bool operator==(const Fill&) const = default;
};

}  // namespace inlet::drawing
