// Documents of one shape or one picture, for the tests of the converters.
#pragma once

#include "support/import.h"
#include "support/json_matcher.h"

namespace inlet::test {

inline std::string InlineDrawing(const std::string& uri, const std::string& graphic,
                                 const std::string& frame = "<wp:docPr id='1' name='S'/>") {
  return P("<w:r><w:drawing><wp:inline><wp:extent cx='635' cy='635'/>" + frame +
           "<a:graphic><a:graphicData uri='" + uri + "'>" + graphic +
           "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r>");
}

inline const std::string kShapeUri =
    "http://schemas.microsoft.com/office/word/2010/wordprocessingShape";
inline const std::string kGroupUri =
    "http://schemas.microsoft.com/office/word/2010/wordprocessingGroup";
inline const std::string kPictureUri = "http://schemas.openxmlformats.org/drawingml/2006/picture";

/// `content` is that of wps:wsp.
inline std::string ShapeBody(const std::string& content) {
  return InlineDrawing(kShapeUri, "<wps:wsp>" + content + "</wps:wsp>");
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
  for (const auto& [xml, json] : cases)
    EXPECT_THAT(PropertyValueOf(xml, pointer), IsJson(json)) << xml;
}

}  // namespace inlet::test
