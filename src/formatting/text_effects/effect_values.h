// Parsed effects as the values that a run's bag holds. Only what the source states is set.
#pragma once

#include <optional>

#include "platform/host/properties/records.h"
#include "platform/host/text_effects.h"
#include "platform/lum/wml/text_effects/text_effects.h"

namespace inlet {

TxGlowEffect ConvertGlowEffect(const dml::Glow& source);
TxShadowEffect ConvertShadowEffect(const dml::Shadow& source);
TxReflectionEffect ConvertReflectionEffect(const dml::Reflection& source);
drawing::Shape3D ConvertProps3d(const dml::Shape3D& source);
drawing::Scene3D ConvertScene3d(const wml::W14Scene3d& source);

/// The colour record that comes closest to an RGB or a scheme colour.
std::optional<ColorRecord> ConvertToRunColor(const dml::DmlColor& source);

}  // namespace inlet
