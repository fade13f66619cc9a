// The conversions that a theme needs and that the filter owns.
#pragma once

#include "platform/lum/dml/shape_properties.h"
#include "platform/lum/dml/text_body_properties.h"

namespace inlet::drawing {

struct NThemeHelper {
  virtual ~NThemeHelper() = default;

  virtual Color ConvertColor(const dml::DmlColor& color) = 0;
  virtual SchemeColor ConvertSchemeColor(dml::SchemeColorValue value) = 0;
  virtual Fill ConvertFill(const dml::Fill& fill) = 0;
  virtual Outline ConvertOutline(const dml::Line& line) = 0;
  /// All but the transform and the geometry, which a theme has no use for.
  virtual ShapeProperties ConvertAppearance(const dml::ShapeProperties& properties) = 0;
  virtual TextFrameProperties ConvertTextFrame(const dml::TextBodyPr& body) = 0;
  virtual ShapeStyle ConvertStyle(const dml::DmlShapeStyle& style) = 0;
};

}  // namespace inlet::drawing
