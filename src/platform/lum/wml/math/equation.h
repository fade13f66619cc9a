// An equation (m:oMath or m:oMathPara). The host lays it out, so it travels as its XML.
#pragma once

#include <set>

#include "platform/lum/wml/content_item.h"
#include "platform/os/text.h"
#include "platform/os/unknown.h"

namespace inlet::xml {
class Element;
}

namespace inlet::wml {

struct IMathSource : IUnknown {
  /// The equation's element in UTF-8, with the namespace declarations that it needs.
  virtual std::string_view GetXml() const = 0;
};

struct WmlEquation : WmlContentItem {
  WmlEquation() : WmlContentItem(ContentKind::Equation) {}

  ComPtr<IMathSource> source;
  std::vector<WStr> pictureIds;  // the relationships of the pictures inside the equation
  std::set<WStr> fonts;          // that its runs name
};

std::unique_ptr<WmlEquation> ReadEquation(const xml::Element& element);

}  // namespace inlet::wml
