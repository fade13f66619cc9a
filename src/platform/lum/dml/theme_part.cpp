/*
 * Parses a theme part through a builder over the caller's handler, and finds the main part's theme
 * part.
 */
#include "platform/lum/dml/theme_part.h"

#include "platform/lum/wml/main_part.h"

namespace inlet {

HRESULT dml::ThemePart::Read(xml::XmlAttrDefaultHandler& handler) const {
  xml::XmlAttrBuilder builder(handler);
  return Parse(builder);
}

std::optional<dml::ThemePart> wml::WordMainPart::GetThemePart() const {
  return FindRelated<dml::ThemePart>();
}

}  // namespace inlet
