// The part that holds a document's theme.
#pragma once

#include "platform/lum/package/part.h"
#include "platform/lum/xml/attr_handler.h"

namespace inlet::dml {

struct ThemePart : lum::Part {
  static constexpr std::string_view kRelationship = "theme";

  HRESULT Read(xml::XmlAttrDefaultHandler& handler) const;
};

}  // namespace inlet::dml
