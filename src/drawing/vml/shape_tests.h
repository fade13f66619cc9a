// What kind of shape a VML shape is, where its place in the text depends on it.
#pragma once

#include <cstdint>

namespace inlet::vml {
class NVmlShape;
}

namespace inlet {

/// A WordArt text path, a picture frame, a host control or a horizontal rule that stands in the
/// text: it is anchored as an inline shape.
bool IsInlineSpecialShape(const vml::NVmlShape& shape);
/// Whether the VML shape type is one of the text paths.
bool IsWordArtShapeType(int32_t spt);
/// A shape whose explicit type is one of the text paths.
bool IsWordArtLikeShape(const vml::NVmlShape& shape);
/// A horizontal rule that stands in the text, or has no style.
bool IsHorizontalRuleShape(const vml::NVmlShape& shape);

}  // namespace inlet
