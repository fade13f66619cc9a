// Carries a shape's transform, geometry, paint and style onto the shape.
#pragma once

#include "platform/lum/dml/shape_properties.h"

namespace inlet {

namespace drawing {
class AbstractShape;
}
struct INDgDmlCallback;
struct INDmlPictureSource;

/// `isPicture` tells whether the source belongs to a picture element.
void ConvertSpPr(const dml::ShapeProperties& source, drawing::AbstractShape& shape,
                 INDgDmlCallback& callback, bool isPicture);

/// The part of `ConvertSpPr` that is the same in every mode: black-and-white mode, outline, fill,
/// effects and 3-D.
void ConvertAppearance(const dml::ShapeProperties& source, drawing::ShapeProperties& target,
                       INDmlPictureSource* helper);

void ConvertXfrm(const dml::Transform2D& source, drawing::AbstractShape& shape,
                 INDgDmlCallback& callback);
/// `ConvertXfrm`; a canvas that is pasted into a target is also told the bounds of its frame.
void ConvertXfrmWithHostBounds(const dml::Transform2D& source, drawing::AbstractShape& shape,
                               INDgDmlCallback& callback);

drawing::ShapeStyle ConvertDmlShapeStyle(const dml::DmlShapeStyle& source);

}  // namespace inlet
