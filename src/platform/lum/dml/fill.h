// The fill elements as they are parsed.
#pragma once

#include <memory>
#include <optional>

#include "platform/lum/dml/color.h"
#include "platform/lum/drawing/fill.h"
#include "platform/os/text.h"

namespace inlet::dml {

struct BlipEffects;
struct ImageLayer;

struct NoFill {};
struct GroupFill {};

struct SolidFill {
  DmlColor color;
};

struct GradStop {
  double position = 0;
  DmlColor color;
};

struct LinearShadePr {
  std::optional<int32_t> angle;
  std::optional<bool> scaled;
};

struct PathShadePr {
  std::optional<drawing::FillShadeType> path;
  drawing::RelativeRectangle fillToRect;
};

struct GradFill {
  std::optional<drawing::TileFlip> flip;
  std::optional<bool> rotateWithShape;
  std::optional<std::vector<GradStop>> stops;
  std::optional<drawing::RelativeRectangle> tileRect;
  std::optional<LinearShadePr> linearShade;
  std::optional<PathShadePr> pathShade;
};

struct PatternFill {
  std::optional<drawing::PresetPattern> preset;
  std::optional<DmlColor> foreground;
  std::optional<DmlColor> background;
};

struct Blip {
  // Relationship ids; empty when not given.
  WStr embed;
  WStr link;
  std::optional<drawing::BlipCompression> compression;
  std::optional<bool> useLocalDpi;
  // Shared, so that this header need not know them: they hold fills in their turn.
  std::shared_ptr<BlipEffects> effects;
  std::shared_ptr<ImageLayer> imageLayer;
};

struct TileInfo {
  std::optional<int64_t> offsetX;
  std::optional<int64_t> offsetY;
  std::optional<double> scaleX;
  std::optional<double> scaleY;
  std::optional<drawing::TileFlip> flip;
  std::optional<drawing::RectangleAlignment> alignment;
};

struct BlipFill {
  std::optional<uint32_t> dpi;
  std::optional<bool> rotateWithShape;
  std::optional<Blip> blip;
  std::optional<drawing::RelativeRectangle> sourceRect;
  std::unique_ptr<TileInfo> tile;
  std::optional<drawing::RelativeRectangle> stretch;
};

using Fill = std::variant<NoFill, SolidFill, GradFill, BlipFill, PatternFill, GroupFill>;

std::optional<drawing::FillShadeType> MapPathShade(std::string_view name);

/// Null for an element that is no fill.
std::unique_ptr<Fill> ReadFillElement(const xml::Element& element);
/// The fill that `parent` holds as a child, or null.
std::unique_ptr<Fill> ReadFill(const xml::Element& parent);
BlipFill ReadBlipFill(const xml::Element& element);

}  // namespace inlet::dml
