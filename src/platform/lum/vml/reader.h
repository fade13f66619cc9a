// Reads VML markup into the model: the content of a w:pict or w:object, a v:background, the
// o:shapedefaults and o:shapelayout of the settings.
#pragma once

#include <map>

#include "platform/lum/vml/picture.h"

namespace inlet::xml {
class Element;
}

namespace inlet::lum {
class Part;
}

namespace inlet::vml {

/// The shape types that a part has defined so far, by id. The first of an id holds.
struct NVmlShapeTypes {
  std::map<std::string, std::shared_ptr<const NVmlShape>, std::less<>> byId;  // by `id` as written
  /// The last shape style that the part's pictures parsed, as shapes in a row often repeat it.
  std::string lastCss;
  std::shared_ptr<const NVmlShapeStyle> lastStyle;
};

/// A w:pict or w:object. Shape types that it defines serve the rest of the part too.
std::unique_ptr<NVmlPicture> ReadVmlPicture(const xml::Element& element, const lum::Part& part);
/// Any VML element that draws, v:background or o:shapedefaults; null for another element.
std::shared_ptr<NVmlShape> ReadVmlShape(const xml::Element& element, const lum::Part& part);
std::shared_ptr<NVmlShapeLayout> ReadShapeLayout(const xml::Element& element);

}  // namespace inlet::vml
