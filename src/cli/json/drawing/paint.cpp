// Colours, fills and outlines.

#include <cstdio>

#include "cli/json/drawing/values.h"
#include "host/drawing/media.h"
#include "platform/lum/drawing/color_helper.h"
#include "platform/os/overloaded.h"

namespace inlet::cli {

using namespace drawing;

void Write(Json& json, const RelativeRectangle& rectangle) {
  json.Object([&] {
    json.Member("left", rectangle.left);
    json.Member("top", rectangle.top);
    json.Member("right", rectangle.right);
    json.Member("bottom", rectangle.bottom);
  });
}

static void Write(Json& json, const ColorTransform& transform) {
  json.Object([&] {
    json.Member("operation", transform.operation);
    json.Member("value", transform.value);
  });
}

static void Write(Json& json, const Color::Crgb& light) {
  json.Object([&] {
    json.Member("red", light.red);
    json.Member("green", light.green);
    json.Member("blue", light.blue);
  });
}

static void Write(Json& json, const Color::Hsl& hsl) {
  json.Object([&] {
    json.Member("hue", hsl.hue);
    json.Member("saturation", hsl.saturation);
    json.Member("luminance", hsl.luminance);
  });
}

void WriteRgb(Json& json, std::string_view key, uint32_t rgb) {
  char digits[sizeof "RRGGBB"];
  std::snprintf(digits, sizeof digits, "%06X", rgb & kRgbMask);
  json.Member(key, std::string_view(digits));
}

void WriteColorMembers(Json& json, const Color& color) {
  const Overloaded writeBase{[](std::monostate) {},
                             [&](Color::Rgb rgb) { WriteRgb(json, "rgb", rgb.value); },
                             [&](const Color::Crgb& light) { json.Member("crgb", light); },
                             [&](const Color::Hsl& hsl) { json.Member("hsl", hsl); },
                             [&](SchemeColor scheme) { json.Member("scheme", scheme); },
                             [&](PresetColor preset) { json.Member("preset", preset); },
                             [&](Color::System system) {
                               json.Member("system", system.color);
                               WriteRgb(json, "lastColor", system.lastColor);
                             }};
  std::visit(writeBase, color.base);
  WriteIfAny(json, "transforms", color.transforms);
}

void Write(Json& json, const Color& color) {
  json.Object([&] { WriteColorMembers(json, color); });
}

static void Write(Json& json, const GradientStop& stop) {
  json.Object([&] {
    json.Member("position", stop.position);
    json.Member("color", stop.color);
  });
}

/// As its position in the document's `media`.
static void WriteMedia(Json& json, const ComPtr<INTxHostMedia>& media) {
  if (media) json.Member("media", static_cast<const host::Media&>(*media).GetIndex());
}

static void Write(Json& json, const PictureLayer& layer) {
  json.Object([&] {
    WriteMedia(json, layer.blipAtom);
    WriteIfAny(json, "effects", layer.effects);
  });
}

static void Write(Json& json, const Blip& blip) {
  json.Object([&] {
    WriteMedia(json, blip.blipAtom);
    json.Member("linkKind", blip.linkKind);
    json.Member("compression", blip.compression);
    json.Member("useLocalDpi", blip.useLocalDpi);
    WriteIfAny(json, "effects", blip.effects);
    WriteIfSet(json, "imageLayer", blip.imageLayer);
  });
}

static void Write(Json& json, const Tile& tile) {
  json.Object([&] {
    json.Member("horizontalOffset", tile.horizontalOffset);
    json.Member("verticalOffset", tile.verticalOffset);
    json.Member("horizontalRatio", tile.horizontalRatio);
    json.Member("verticalRatio", tile.verticalRatio);
    json.Member("alignment", tile.alignment);
  });
}

static void WriteGradient(Json& json, const Gradient& gradient) {
  json.Member("stops", gradient.stops);
  json.Member("shadeType", gradient.shadeType);
  json.Member("linearAngle", gradient.linearAngle);
  json.Member("angleScaled", gradient.angleScaled);
  json.Member("focusRectangle", gradient.focusRectangle);
  json.Member("tileRectangle", gradient.tileRectangle);
}

static void WritePicture(Json& json, const Picture& picture) {
  json.Member("blip", picture.blip);
  json.Member("dpi", picture.dpi);
  json.Member("sourceRectangle", picture.sourceRectangle);
  json.Member("stretched", picture.stretched);
  json.Member("stretchRectangle", picture.stretchRectangle);
  WriteIfSet(json, "tile", picture.tile);
}

void Write(Json& json, const Fill& fill) {
  json.Object([&] {
    json.Member("type", fill.type);
    json.Member("pattern", fill.pattern);
    if (!fill.color.isNull()) json.Member("color", fill.color);
    WriteIfSet(json, "backgroundColor", fill.backgroundColor);
    json.Member("tileFlip", fill.tileFlip);
    json.Member("rotateWithShape", fill.rotateWithShape);
    if (fill.gradient) WriteGradient(json, *fill.gradient);
    if (fill.picture) WritePicture(json, *fill.picture);
  });
}

static void Write(Json& json, const LineEnd& end) {
  json.Object([&] {
    json.Member("type", end.type);
    json.Member("width", end.width);
    json.Member("length", end.length);
  });
}

void Write(Json& json, const Outline& outline) {
  json.Object([&] {
    json.Member("width", outline.width);
    json.Member("cap", outline.endingCap);
    json.Member("compound", outline.compoundLine);
    json.Member("alignment", outline.alignment);
    WriteIfSet(json, "fill", outline.fill);
    json.Member("dash", outline.dashType);
    json.Member("customDash", outline.customDash);
    json.Member("join", outline.joinType);
    json.Member("miterLimit", outline.miterLimit);
    if (outline.headEnd != LineEnd{}) json.Member("headEnd", outline.headEnd);
    if (outline.tailEnd != LineEnd{}) json.Member("tailEnd", outline.tailEnd);
  });
}

}  // namespace inlet::cli
