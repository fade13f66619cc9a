// Documents of one shape or one picture, for the tests of the converters.
#pragma once

#include "support/drawings.h"
#include "support/json_matcher.h"

namespace inlet::test {

/// `content` is that of wps:wsp.
inline std::string ShapeBody(const std::string& content) {
  return P(Inline("<wps:wsp>" + content + "</wps:wsp>"));
}

/// The shape's member at `pointer`.
inline std::string ShapeValue(const std::string& content, const std::string& pointer) {
  return Import(ShapeBody(content)).Json("/shapes/0/properties" + pointer);
}

/// `properties` is the content of wps:spPr.
inline std::string PropertyValueOf(const std::string& properties, const std::string& pointer) {
  return ShapeValue("<wps:spPr>" + properties + "</wps:spPr>", pointer);
}

struct XmlAndJson {
  std::string xml;
  std::string json;  // empty for no value
};

inline void ExpectProperties(const std::string& pointer, std::initializer_list<XmlAndJson> cases) {
  for (const auto& [xml, json] : cases) {
    EXPECT_THAT(PropertyValueOf(xml, pointer), IsJson(json)) << xml;
  }
}

}  // namespace inlet::test
