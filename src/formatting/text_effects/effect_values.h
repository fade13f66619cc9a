// Parsed effects as the values that a run's bag holds. Only what the source states is set.
#pragma once

#include "platform/host/text_effects.h"
#include "platform/lum/wml/text_effects/text_effects.h"
#include "values/property_bag.h"

namespace inlet {

TxGlowEffect ConvertGlowEffect(const dml::Glow& source);
TxShadowEffect ConvertShadowEffect(const dml::Shadow& source);
TxReflectionEffect ConvertReflectionEffect(const dml::Reflection& source);
drawing::Shape3D ConvertProps3d(const dml::Shape3D& source);
drawing::Scene3D ConvertScene3d(const wml::W14Scene3d& source);

/// Gives the run the colour record that comes closest to the fill's RGB or scheme colour.
void SetRunColorFromW14SolidFill(const dml::SolidFill& fill, lum::NPropertyBagRef& bag);

}  // namespace inlet
