// w:clrSchemeMapping: which of the theme's colours each role in the document takes.
#pragma once

#include <map>

#include "platform/lum/dml/color.h"

namespace inlet::wml {

struct ColorMapping {
  /// By role; only those that the element states.
  std::map<dml::SchemeColorValue, dml::SchemeColorValue> values;
};

ColorMapping ReadColorMapping(const xml::Element& element);

}  // namespace inlet::wml
