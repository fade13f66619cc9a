// The effects of a picture. They come out in one fixed order, whatever the order in the file.
#pragma once

#include "drawing/convert/picture_source.h"
#include "platform/lum/dml/blip_effects.h"

namespace inlet {

drawing::Effects ConvertBlipEffects(const dml::BlipEffects& source, INDmlPictureSource* helper);
drawing::Effects ConvertArtisticEffects(const dml::ImageLayer& source);

// These two kinds are also effects of shapes.

drawing::BlurEffect ConvertDmlBlurEffect(const dml::Blur& source);
drawing::FillOverlayEffect ConvertDmlFillOverlay(const dml::FillOverlay& source,
                                                 INDmlPictureSource* helper);

}  // namespace inlet
