// The values of the drawing model. What is unset has no member; enumerations are their codes.
#pragma once

#include "cli/json/json.h"
#include "platform/lum/drawing/shape_properties.h"

namespace inlet::cli {

template <class T>
void WriteIfSet(Json& json, std::string_view key, const drawing::Boxed<T>& value) {
  if (value) json.Member(key, *value);
}

template <class T>
void WriteIfAny(Json& json, std::string_view key, const std::vector<T>& items) {
  if (!items.empty()) json.Member(key, items);
}

inline void Write(Json& json, drawing::Angle angle) { json.Integer(angle.value); }
inline void Write(Json& json, drawing::PositiveFixedAngle angle) { json.Integer(angle.Value()); }
inline void Write(Json& json, drawing::EffectDouble number) { json.Number(number.value); }

/// Six hexadecimal digits.
void WriteRgb(Json& json, std::string_view key, uint32_t rgb);
/// Members of the object that is being written.
void WriteColorMembers(Json& json, const drawing::Color& color);

void Write(Json& json, const drawing::RelativeRectangle& rectangle);
void Write(Json& json, const drawing::Color& color);
void Write(Json& json, const drawing::Fill& fill);
void Write(Json& json, const drawing::Outline& outline);
void Write(Json& json, const drawing::Effect& effect);
void Write(Json& json, const drawing::EffectList& effects);
void Write(Json& json, const drawing::Geometry2D& geometry);
void Write(Json& json, const drawing::Scene3D& scene);
void Write(Json& json, const drawing::Shape3D& shape);
void Write(Json& json, const drawing::ShapeProperties& shape);

}  // namespace inlet::cli
