#include "drawing/content/ink_brush.h"

#include <optional>

namespace inlet {
namespace {

using drawing::ink::Brush;
using drawing::ink::InkUnit;

constexpr double kEmuPerPoint = 12700;

struct BrushLook {
  uint32_t rgb = 0;
  uint8_t alpha = Brush::kOpaque;
  std::optional<double> width;  // in points
};

void RestyleInk(drawing::ink::Ink& ink, const BrushLook& look) {
  for (auto& [key, brush] : ink.getBrushMap()) {
    brush.setRgbColor(look.rgb);
    brush.setTransparency(look.alpha);
    if (look.width) ResizeInkBrush(brush, *look.width);
  }
}

void ConvertInkBrushesToOutlines(drawing::AbstractShape& shape, const BrushLook& look) {
  drawing::Outline& outline = shape.properties().outline.Edit();
  outline.compoundLine.reset();
  outline.headEnd = {};
  outline.tailEnd = {};
  outline.endingCap.reset();
  outline.joinType.reset();
  outline.dashType.reset();
  outline.customDash.reset();
  outline.miterLimit.reset();
  if (look.width) outline.width = *look.width * kEmuPerPoint;
  drawing::Color color = drawing::Color::fromRgb(look.rgb);
  if (look.alpha != Brush::kOpaque) {
    color.addTransform(drawing::TransformOperation::Alpha, look.alpha / double{Brush::kOpaque});
  }
  outline.fill = drawing::Fill::Solid(std::move(color));
}

void ApplyInkBrushRecursive(drawing::AbstractShape& shape, const BrushLook& look) {
  if (shape.isGroup()) {
    for (drawing::AbstractShape* child : shape.children()) ApplyInkBrushRecursive(*child, look);
  } else if (drawing::ink::Ink* ink = shape.mutableInk()) {
    RestyleInk(*ink, look);
  } else {
    ConvertInkBrushesToOutlines(shape, look);
  }
}

}  // namespace

void ResizeInkBrush(Brush& brush, double width) {
  const std::optional<double> oldWidth = brush.getWidthBy(InkUnit::Point);
  const std::optional<double> oldHeight = brush.getHeightBy(InkUnit::Point);
  brush.setWidth(width);
  brush.setWidthUnit(InkUnit::Point);
  // Without a width there is no aspect to keep, and the height stays as it was.
  if (oldWidth && *oldWidth > 0 && oldHeight) {
    brush.setHeight(width * (*oldHeight / *oldWidth));
  } else if (oldHeight) {
    brush.setHeight(*oldHeight);
  }
  brush.setHeightUnit(InkUnit::Point);
}

void ApplyInkBrushToShape(const drawing::ink::Ink& ink, drawing::AbstractShape& shape) {
  if (!ink.hasData() || ink.getBrushMap().size() != 1) return;
  const Brush& brush = ink.getBrushMap().begin()->second;
  ApplyInkBrushRecursive(shape,
                         {brush.rgbColor(), brush.alpha(), brush.getWidthBy(InkUnit::Point)});
}

}  // namespace inlet
