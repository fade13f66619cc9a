// The parsed effect list of a shape as effects of the drawing model.
#pragma once

#include "drawing/convert/picture_source.h"
#include "platform/lum/dml/effects.h"
#include "platform/lum/drawing/shape_effects.h"

namespace inlet {

/// The target keeps its effects of the kinds that the source lacks.
void ConvertDmlEffectList(const dml::EffectList& source, drawing::EffectList& target,
                          INDmlPictureSource* helper);

/// For a canvas, whose reflection shows all that it holds.
void ConvertWholeReflection(const dml::Reflection& source, drawing::EffectList& target);

}  // namespace inlet
