// A parsed line as an outline of the drawing model.
#pragma once

#include "drawing/convert/picture_source.h"
#include "platform/lum/dml/line.h"

namespace inlet {

drawing::Outline ConvertDmlOutline(const dml::Line& source, INDmlPictureSource* helper);

}  // namespace inlet
