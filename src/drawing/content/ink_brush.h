// How ink restyles the shapes that it is captured into: the host's target keeps its shapes and
// takes the look of the ink's one brush.
#pragma once

#include "platform/lum/drawing/abstract_shape.h"

namespace inlet {

/// Acts only on ink with a trace and exactly one brush.
void ApplyInkBrushToShape(const drawing::ink::Ink& ink, drawing::AbstractShape& shape);

/// Gives a brush another width in points, and a height that keeps its aspect. A brush without a
/// width keeps its height.
void ResizeInkBrush(drawing::ink::Brush& brush, double width);

}  // namespace inlet
