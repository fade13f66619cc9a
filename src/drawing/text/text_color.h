// The colours of DrawingML text as the host's colour records.
#pragma once

#include "platform/host/properties/records.h"
#include "platform/lum/dml/color.h"

namespace inlet {

struct INTxHostDocument;

/// Only a luminance change turns into a tint or a shade; any other transform leaves the colour as
/// it is. A colour of no known kind is black.
ColorRecord ConvertDmlTextColor(const dml::DmlColor& color);

/// The highlight that comes nearest to the colour. A theme colour is resolved through the theme of
/// `themeSource`, which may be null.
ColorRecord ConvertDmlHighlight(const dml::DmlColor& color, INTxHostDocument* themeSource);

}  // namespace inlet
