// How ink restyles the shapes that it is captured into: the host's target keeps its shapes and
// takes the look of the ink's one brush.
#pragma once

#include "platform/host/theme.h"
#include "platform/lum/drawing/abstract_shape.h"

namespace inlet {

/// Acts only on ink with a trace and exactly one brush.
void ApplyInkBrushToShape(const drawing::ink::Ink& ink, drawing::AbstractShape& shape);

/// Gives the brushes of a captured ink shape the width and colour of the shape's line, or else of
/// the theme's line that its style refers to. A brush keeps what neither of them has.
void ConvertInkBrush(drawing::AbstractShape& shape, const drawing::ShapeStyle& style,
                     INTxHostTheme* theme);

/// Gives a brush another width in points, and a height that keeps its aspect. A brush without a
/// width keeps its height.
void ResizeInkBrush(drawing::ink::Brush& brush, double width);

}  // namespace inlet
