// The drawing model's form of what a VML shape states: its transform, form, fill, line and text.
#pragma once

#include "platform/lum/drawing/shape_properties.h"
#include "platform/lum/vml/shape.h"

namespace inlet::vml {

drawing::Color ConvertColor(const VmlColor& color, std::optional<double> opacity = {});
/// `media` is the picture of a picture fill, or null.
drawing::Fill ConvertFill(const NVmlFill& fill, ComPtr<INTxHostMedia> media);
drawing::Outline ConvertStroke(const NVmlStroke& stroke);
/// A preset for the shape's type, or its own path.
drawing::Geometry2D ConvertGeometry(const NVmlShape& shape);
drawing::TextPath ConvertTextPath(const NVmlTextPath& path);
/// None unless the shadow is on.
std::optional<drawing::OuterShadowEffect> ConvertShadow(const NVmlShadow& shadow);
/// A picture that fills the shape, cropped as the file says.
drawing::Fill ConvertImageData(const NVmlImageData& image, ComPtr<INTxHostMedia> media);

/// Where the shape lies: in EMU at the top level, in its group's own space below.
void ConvertTransform(const NVmlShape& shape, bool isChild, drawing::ShapeProperties& target);

}  // namespace inlet::vml
