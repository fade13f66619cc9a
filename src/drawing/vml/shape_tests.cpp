/*
 * Sorts VML shapes by type number, position and rule flag; a shape stands in the text when its
 * style gives a static position.
 */
#include "drawing/vml/shape_tests.h"

#include "platform/lum/vml/shape.h"

namespace inlet {
namespace {

using vml::ShapeMasker;

constexpr int32_t kFirstTextPath = 136;
constexpr int32_t kLastTextPath = 175;
constexpr int32_t kRectangle = 1;
constexpr int32_t kPictureFrame = 75;
constexpr int32_t kHostControl = 201;

// A shape without a style gives false here, so IsHorizontalRuleShape tests for that case itself.
bool StandsInText(const vml::NVmlShape& shape) {
  return shape.Style() && shape.Style()->position == vml::CssPosition::Static;
}

}  // namespace

// Both ends count: 136 and 175 are text paths, 135 and 176 are not.
bool IsWordArtShapeType(int32_t spt) { return spt >= kFirstTextPath && spt <= kLastTextPath; }

bool IsInlineSpecialShape(const vml::NVmlShape& shape) {
  if (!StandsInText(shape) || shape.IsBullet()) return false;
  const int32_t spt = shape.Spt();
  // A rectangle passes only when it is a horizontal rule.
  return IsWordArtShapeType(spt) || spt == kPictureFrame || spt == kHostControl ||
         (spt == kRectangle && shape.Horizontal());
}

bool IsWordArtLikeShape(const vml::NVmlShape& shape) {
  return shape.TestMasker(ShapeMasker::Spt) && IsWordArtShapeType(shape.Spt());
}

bool IsHorizontalRuleShape(const vml::NVmlShape& shape) {
  return (!shape.Style() || StandsInText(shape)) && shape.TestMasker(ShapeMasker::Horizontal) &&
         shape.Horizontal();
}

}  // namespace inlet
