// The parsed body properties of a shape's text as the text frame of the drawing model.
#pragma once

#include "platform/lum/dml/text_body_properties.h"

namespace inlet {

struct TextFrameOptions {
  bool eastAsianFlow = false;  // the shape's normalEastAsianFlow
  bool isCapture = false;      // the frame is to take on the look of the source
};

/// The frame keeps what the source does not state.
void ConvertDmlTextBodyProps(const dml::TextBodyPr& source, drawing::TextFrameProperties& frame,
                             TextFrameOptions options);

}  // namespace inlet
