/*
 * Carries a look between ink and ordinary shapes, in both directions. ApplyInkBrushToShape takes
 * the colour, alpha and width of a single brush down a shape tree, where ink shapes have their
 * brushes restyled and other leaves get a new outline. ConvertInkBrush goes the other way and sets
 * the brushes of an ink shape from its line, its style or the theme. Outlines measure width in EMU
 * and brushes in points, so each crossing converts; both directions resize brushes through
 * ResizeInkBrush.
 */
#include "drawing/content/ink_brush.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/lum/drawing/scheme_colors.h"

namespace inlet {
namespace {

using drawing::ink::Brush;
using drawing::ink::InkUnit;

constexpr double kEmuPerPoint = 12700;

struct BrushLook {
  uint32_t rgb = 0;
  uint8_t alpha = Brush::kOpaque;
  // Empty when the brush states no width; the targets then keep their own widths.
  std::optional<double> width;  // in points
};

void RestyleInk(drawing::ink::Ink& ink, const BrushLook& look) {
  for (auto& [key, brush] : ink.getBrushMap()) {
    brush.setRgbColor(look.rgb);
    brush.setTransparency(look.alpha);
    if (look.width) ResizeInkBrush(brush, *look.width);
  }
}

// Leaves a plain solid line: ends, caps, joins and dashes are cleared so that none of the old
// line's style mixes with the look of the ink. A width of 1.5 points becomes 19050 EMU.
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
  // An opaque look needs no transform; an alpha of half kOpaque becomes an Alpha transform of 0.5.
  if (look.alpha != Brush::kOpaque) {
    color.addTransform(drawing::TransformOperation::Alpha, look.alpha / double{Brush::kOpaque});
  }
  outline.fill = drawing::Fill::Solid(std::move(color));
}

// A group gets no outline of its own and just hands the look to its children, however deeply they
// are nested.
void ApplyInkBrushRecursive(drawing::AbstractShape& shape, const BrushLook& look) {
  if (shape.isGroup()) {
    for (drawing::AbstractShape* child : shape.children()) ApplyInkBrushRecursive(*child, look);
  } else if (drawing::ink::Ink* ink = shape.mutableInk()) {
    RestyleInk(*ink, look);
  } else {
    ConvertInkBrushesToOutlines(shape, look);
  }
}

/// The alpha of a colour, 1 unless it states one.
double AlphaOf(const drawing::Color& color) {
  for (const drawing::ColorTransform& transform : color.transforms) {
    if (transform.operation == drawing::TransformOperation::Alpha) return transform.value;
  }
  return 1;
}

std::optional<double> WidthOf(const drawing::Boxed<drawing::Outline>& line) {
  return line ? line->width : std::nullopt;
}

// The pointer leads into the outline, so it holds only as long as that outline lives unchanged.
const drawing::Fill* FillOf(const drawing::Boxed<drawing::Outline>& line) {
  return line && line->fill ? &*line->fill : nullptr;
}

/// The colour that a brush takes: that of the shape's line, else of the style's reference, else
/// of the theme's line. Only a solid fill has one.
std::optional<drawing::Color> TakeColor(const drawing::Boxed<drawing::Outline>& own,
                                        const drawing::ShapeStyle& style,
                                        const drawing::Boxed<drawing::Outline>& fallback) {
  const drawing::Fill* fill = FillOf(own);
  // The style is asked only when the own line states no fill. An own gradient fill, for instance,
  // ends the search without a colour, and the brush keeps the one it has.
  if (!fill && style.lineReference.color) return style.lineReference.color;
  if (!fill) fill = FillOf(fallback);
  if (fill && fill->type == drawing::FillType::Solid) return fill->color;
  return std::nullopt;
}

uint32_t ToRgb(const drawing::Rgba& color) {
  const auto channel = [](double value) {
    return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0, 1.0) * 0xFF));
  };
  return channel(color.red) << 16 | channel(color.green) << 8 | channel(color.blue);
}

}  // namespace

void ConvertInkBrush(drawing::AbstractShape& shape, const drawing::ShapeStyle& style,
                     INTxHostTheme* theme) {
  drawing::ink::Ink* ink = shape.mutableInk();
  if (!ink) return;
  drawing::Boxed<drawing::Outline> fallback;
  drawing::Outline line;
  if (theme && Succeeded(theme->GetLineStyle(line, style.lineReference.index))) {
    fallback = std::move(line);
  }
  const drawing::Boxed<drawing::Outline>& own = shape.properties().outline;
  // Width and colour are looked up separately, so one may come from the shape's line and the other
  // from the theme.
  const std::optional<double> width = WidthOf(own) ? WidthOf(own) : WidthOf(fallback);
  const std::optional<drawing::Color> color = TakeColor(own, style, fallback);

  drawing::SchemeColorInterpreter interpreter;
  if (color && !color->isNull() && theme) theme->GetSchemeColorInterpreter(interpreter);
  for (auto& [key, brush] : ink->getBrushMap()) {
    if (width) ResizeInkBrush(brush, *width / kEmuPerPoint);
    if (color && !color->isNull()) {
      brush.setRgbColor(ToRgb(color->toRgb(interpreter)));
      const double alpha = std::clamp(AlphaOf(*color), 0.0, 1.0);
      // Despite the setter's name the value is an opacity: alpha 1 gives kOpaque. The cast drops
      // the fraction.
      brush.setTransparency(static_cast<int32_t>(alpha * Brush::kOpaque));
    }
  }
}

void ResizeInkBrush(Brush& brush, double width) {
  // Both old sizes must be read before the setters below overwrite the width and its unit. A brush
  // of 2 by 4 points resized to 3 gets a height of 3 * (4 / 2) = 6.
  const std::optional<double> oldWidth = brush.getWidthBy(InkUnit::Point);
  const std::optional<double> oldHeight = brush.getHeightBy(InkUnit::Point);
  brush.setWidth(width);
  brush.setWidthUnit(InkUnit::Point);
  // Without a width there is no aspect to keep, and the height stays as it was.
  if (oldWidth && *oldWidth > 0 && oldHeight) {
    brush.setHeight(width * (*oldHeight / *oldWidth));
  } else if (oldHeight) {
    // Written back in points, because the unit set below would otherwise give the old number
    // another meaning.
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
