/*
 * Turns the host's colour records into drawing colours or packed RGB values.
 * ConvertHostColorToDrawingColor keeps a theme colour symbolic and expresses its tint or shade as
 * transforms, while HostColorToRgb resolves it against the document's theme and applies the change
 * at once. The second path runs through ResolveSystemColor and ConvertRgbToHslTransform to
 * ApplyHslTransform, which alters the luminance. In both, a tint takes precedence over a shade.
 */
#include "drawing/convert/host_color.h"

#include <algorithm>
#include <cstring>

#include "platform/host/document.h"
#include "platform/host/theme.h"
#include "values/twips.h"

namespace inlet {
namespace {

using drawing::Color;
using drawing::kFullComponent;
using drawing::kOpaque;
using drawing::TransformOperation;
namespace ColorHelper = drawing::ColorHelper;

// The index is cast as it is, so the numbering of SchemeColor must stay in step with the indexes
// in the records.
drawing::SchemeColor GetSchemeColor(const ColorRecord& record) {
  return static_cast<drawing::SchemeColor>(record.theme.index);
}

TintAndShade GetTintAndShade(const ColorRecord& record) {
  return {record.theme.tint, record.theme.shade};
}

/// A tint or shade as a fraction, to the nearest whole percent.
double ToWholePercent(uint16_t level) {
  constexpr double kLevelsInPercent = 2.55;
  // Level 128 is 50.2 percent and gives 0.5; level 255 gives 1.
  return RoundHalfUp(level / kLevelsInPercent) / 100.0;
}

template <class Quantize>
uint32_t ToArgb(const drawing::Rgba& color, Quantize level) {
  return kOpaque | drawing::PackRgb(level(color.red), level(color.green), level(color.blue));
}

// Without a document or a theme the interpreter keeps its default state. Tint and shade are left
// for the caller to apply.
drawing::Rgba ResolveSchemeColor(const ColorRecord& record, INTxHostDocument* themeSource) {
  drawing::SchemeColorInterpreter interpreter;
  ComPtr<INTxHostTheme> theme;
  if (themeSource) themeSource->GetThemeObject(theme);
  if (theme) theme->GetSchemeColorInterpreter(interpreter);
  return Color{GetSchemeColor(record)}.toRgb(interpreter);
}

}  // namespace

// A theme colour is never automatic, whatever its value field holds.
bool IsAutomaticColor(const ColorRecord* record) {
  return !record || (record->kind == ColorKind::Value && record->value < ColorRecord::kFirstColor);
}

Color ConvertHostColorToDrawingColor(const ColorRecord* record) {
  if (IsAutomaticColor(record)) {
    constexpr auto kAutomatic = drawing::SystemColor::WindowText;
    return {Color::System{kAutomatic, ColorHelper::getSystemColor(kAutomatic)}};
  }
  if (record->kind == ColorKind::Value) return Color::fromRgb(record->value & drawing::kRgbMask);

  Color color{GetSchemeColor(*record)};
  // A tint of 128 gives LumMod 0.5 and LumOff 0.5, so a luminance of 0.4 becomes 0.4 * 0.5 + 0.5 =
  // 0.7. The two amounts add up to 1, which keeps white white.
  if (const TintAndShade change = GetTintAndShade(*record); change.HasTint()) {
    color.addTransform(TransformOperation::LumMod, ToWholePercent(change.tint));
    color.addTransform(TransformOperation::LumOff, 1 - ToWholePercent(change.tint));
  } else if (change.HasShade()) {
    color.addTransform(TransformOperation::LumMod, ToWholePercent(change.shade));
  }
  return color;
}

bool AreHostColorsEqual(const ColorRecord* a, const ColorRecord* b) {
  // Compares raw bytes, so two records are equal only if they also agree in fields that their kind
  // does not use. A null record equals any automatic one.
  if (a && b) return std::memcmp(a, b, sizeof(ColorRecord)) == 0;
  return IsAutomaticColor(a) && IsAutomaticColor(b);
}

uint32_t HostColorToRgb(const ColorRecord* record, INTxHostDocument* themeSource) {
  if (!record) return 0;
  // A plain value is returned with its upper bits as stored, whereas a resolved theme colour
  // always has the opaque bits set.
  if (record->kind == ColorKind::Value) return record->value;
  return ResolveSystemColor(ColorHelper::pack(ResolveSchemeColor(*record, themeSource)),
                            GetTintAndShade(*record));
}

uint32_t GetSystemColor(drawing::SystemColor color, TintAndShade change) {
  return ResolveSystemColor(ColorHelper::getSystemColor(color), change);
}

uint32_t ResolveSystemColor(uint32_t rgb, TintAndShade change) {
  // Returns early so that an unchanged colour does not go through HSL and pick up rounding
  // differences.
  if (!change.HasTint() && !change.HasShade()) return kOpaque | rgb;
  return ConvertRgbToHslTransform(ColorHelper::unpack(rgb), change);
}

uint32_t ConvertRgbToHslTransform(const drawing::Rgba& color, TintAndShade change) {
  if (change.HasTint() || change.HasShade()) {
    return ApplyHslTransform(ColorHelper::rgbToHsl(color), change);
  }
  return ToArgb(color,
                [](double component) { return Saturate<uint8_t>(component * kFullComponent); });
}

// With a level of 51 out of 255, 0.2 is kept: a tint takes luminance 0.5 to 0.5 * 0.2 + 0.8 = 0.9,
// and a shade takes it to 0.1.
uint32_t ApplyHslTransform(drawing::HslFractions color, TintAndShade change) {
  if (change.HasTint()) {
    const double kept = change.tint / double{kFullComponent};
    color.luminance = std::min(1.0, color.luminance * kept + (1 - kept));
  } else if (change.HasShade()) {
    color.luminance = std::min(1.0, color.luminance * (change.shade / double{kFullComponent}));
  }
  // Truncating twice may lose one level.
  constexpr uint32_t kSteps = 100000;
  // A component of 0.5 becomes 50000 steps, then 127.5, which is cut to 127.
  return ToArgb(ColorHelper::hslToRgb(color), [](double component) {
    return Saturate<uint32_t>(component * kSteps) * kFullComponent / kSteps;
  });
}

}  // namespace inlet
