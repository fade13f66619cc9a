// The host's colour records as colours of the drawing model, and as plain 0xAARRGGBB values.
#pragma once

#include "platform/host/properties/records.h"
#include "platform/lum/drawing/color.h"
#include "platform/lum/drawing/color_helper.h"

namespace inlet {

struct INTxHostDocument;

// For these three, a null record stands for the automatic colour.

bool IsAutomaticColor(const ColorRecord* record);
drawing::Color ConvertHostColorToDrawingColor(const ColorRecord* record);
bool AreHostColorsEqual(const ColorRecord* a, const ColorRecord* b);

/// A theme colour is resolved through the theme of `themeSource`, which may be null.
uint32_t HostColorToRgb(const ColorRecord* record, INTxHostDocument* themeSource);

/// Each is 0 to 255, or `ThemeColor::kNone`. A tint wins over a shade.
struct TintAndShade {
  uint16_t tint = ThemeColor::kNone;
  uint16_t shade = ThemeColor::kNone;

  bool HasTint() const { return tint != ThemeColor::kNone; }
  bool HasShade() const { return shade != ThemeColor::kNone; }
};

// An opaque colour with its luminance tinted or shaded.

uint32_t GetSystemColor(drawing::SystemColor color, TintAndShade change);
uint32_t ResolveSystemColor(uint32_t rgb, TintAndShade change);
uint32_t ConvertRgbToHslTransform(const drawing::Rgba& color, TintAndShade change);
uint32_t ApplyHslTransform(drawing::HslFractions color, TintAndShade change);

}  // namespace inlet
