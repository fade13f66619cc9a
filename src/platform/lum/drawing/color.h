// A colour as a document states it: a base colour of some kind, and the transforms laid over it.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "platform/lum/drawing/units.h"

namespace inlet::drawing {

class SchemeColorInterpreter;

/// The first twelve are a theme's own colours; the next four are roles that are mapped to them.
enum class SchemeColor : int16_t {
  Dark1,
  Light1,
  Dark2,
  Light2,
  Accent1,
  Accent2,
  Accent3,
  Accent4,
  Accent5,
  Accent6,
  Hyperlink,
  FollowedHyperlink,
  Background1,
  Text1,
  Background2,
  Text2,
  Placeholder  // in a theme's styles: the colour of the reference to the style
};

/// An index into `SystemColors()` (named_colors.h).
enum class SystemColor : uint8_t { Window = 5, WindowText = 8 };

/// An index into `PresetColors()` (named_colors.h).
enum class PresetColor : uint8_t { Black = 7 };

enum class TransformOperation : uint8_t {
  Alpha,
  AlphaMod,
  AlphaOff,
  Blue,
  BlueMod,
  BlueOff,
  Complement,
  Gamma,
  Gray,
  Green,
  GreenMod,
  GreenOff,
  Hue,
  HueMod,
  HueOff,
  Inverse,
  InverseGamma,
  Lum,
  LumMod,
  LumOff,
  Red,
  RedMod,
  RedOff,
  Sat,
  SatMod,
  SatOff,
  Shade,
  Tint
};

struct ColorTransform {
  TransformOperation operation;
  double value = 0;  // an angle for `Hue` and `HueOff`, else a fraction

  bool operator==(const ColorTransform&) const = default;
};

/// A colour with nothing left to look up or apply: sRGB components as fractions.
struct Rgba {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 1;
};

struct Color {
  struct Rgb {
    uint32_t value = 0;  // 0xRRGGBB

    bool operator==(const Rgb&) const = default;
  };

  /// Linear light.
  struct Crgb {
    static constexpr double kFull = 100000;

    double red = 0;
    double green = 0;
    double blue = 0;

    bool operator==(const Crgb&) const = default;
  };

  struct Hsl {
    PositiveFixedAngle hue;
    double saturation = 0;
    double luminance = 0;

    bool operator==(const Hsl&) const = default;
  };

  struct System {
    SystemColor color = SystemColor::WindowText;
    uint32_t lastColor = 0;  // 0xRRGGBB, as the writer's system had it

    bool operator==(const System&) const = default;
  };

  using Base = std::variant<std::monostate, Rgb, Crgb, Hsl, System, SchemeColor, PresetColor>;

  Base base;
  std::vector<ColorTransform> transforms;

  static Color fromRgb(uint32_t rgb) { return {Rgb{rgb}}; }

  bool isNull() const { return std::holds_alternative<std::monostate>(base) && transforms.empty(); }
  void addTransform(TransformOperation operation, double value) {
    transforms.push_back({operation, value});
  }

  /// Looks the base colour up, then applies the transforms in order. No base colour is black.
  Rgba toRgb(const SchemeColorInterpreter& interpreter) const;

  bool operator==(const Color&) const = default;
};

}  // namespace inlet::drawing
