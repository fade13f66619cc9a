// What only the product itself writes, and the properties by which its documents are known.
#pragma once

#include <string>

#include "support/package.h"

namespace inlet::test {

/// An extension choice. Its content may use the prefix `o`.
inline std::string Extension(const std::string& content) {
  return "<mc:AlternateContent><mc:Choice xmlns:orvCustomData='urn:orv:customData' "
         "xmlns:o='urn:orv:customData' Requires='orvCustomData'>" +
         content + "</mc:Choice></mc:AlternateContent>";
}

inline Package AsOwnProduct(Package package) {
  return package
      .File("docProps/app.xml",
            "<Properties xmlns='http://schemas.openxmlformats.org/officeDocument/2006/"
            "extended-properties'><Application>ORV Writer</Application></Properties>")
      .Link("app", "extended-properties", "docProps/app.xml", "");
}

}  // namespace inlet::test
