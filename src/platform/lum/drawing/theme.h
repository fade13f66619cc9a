// The colours, fonts and styles to which a document's text and shapes refer by role.
#pragma once

#include "platform/lum/drawing/scheme_colors.h"
#include "platform/lum/drawing/shape_properties.h"
#include "platform/os/unknown.h"

namespace inlet::drawing {

struct ColorScheme {
  WStr name;
  ThemeColors colors;
};

struct ThemeFont {
  WStr typeface;
  std::optional<WStr> panose;
  std::optional<int32_t> pitchFamily;
  std::optional<int32_t> charset;
};

struct ScriptFont {
  WStr script;  // "Jpan"
  WStr typeface;
};

struct FontCollection {
  std::optional<ThemeFont> latin;
  std::optional<ThemeFont> eastAsian;
  std::optional<ThemeFont> complexScript;
  std::vector<ScriptFont> scripts;
};

struct FontScheme {
  WStr name;
  FontCollection major;
  FontCollection minor;
};

/// The lists that a `StyleMatrixReference` counts into, from 1.
struct FormatScheme {
  WStr name;
  std::vector<Fill> fills;
  std::vector<Outline> lines;
  std::vector<ShapeProperties> effects;  // of each only its effects and its 3-D
  std::vector<Fill> backgroundFills;
};

struct ThemeBaseStyles {
  ColorScheme colorScheme;
  FontScheme fontScheme;
  FormatScheme formatScheme;
};

struct ExtraColorScheme {
  ColorScheme scheme;
  SchemeColorMapping mapping;
};

struct CustomColor {
  WStr name;
  Color color;
};
using ThemeCustColorLst = std::vector<CustomColor>;

enum class DefaultObjectKind : uint8_t { Shape, Line, Text };

/// The side of a host's theme that the transforms write into.
struct INTheme : IUnknown {
  /// How a newly drawn object of that kind looks.
  virtual HRESULT SetObjectDefault(DefaultObjectKind kind, ShapeProperties properties) = 0;
  virtual HRESULT AddExtraColorScheme(ExtraColorScheme scheme) = 0;
};

}  // namespace inlet::drawing
