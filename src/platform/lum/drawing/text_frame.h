// How the text of a shape is laid out inside it.
#pragma once

#include "platform/lum/drawing/geometry.h"
#include "platform/lum/drawing/three_d.h"

namespace inlet::drawing {

enum class TextVerticalType : uint8_t {
  Horizontal,
  Vertical,
  Vertical270,
  WordArtVertical,
  EastAsianVertical,
  MongolianVertical,
  WordArtVerticalRightToLeft,
  EastAsianFlow
};
enum class TextAnchor : uint8_t { Top, Center, Bottom, Distributed, Justified };
enum class TextOverflow : uint8_t { Overflow, Ellipsis, Clip };
enum class TextWrap : uint8_t { None, Square };
enum class AutofitKind : uint8_t { None, Shape, Normal };

// All four sides always hold a value, so a side nobody set can't be told from one set to 0; only
// the optional around the whole struct can say that no insets were stated.
struct TextInsets {
  int32_t left = 0;
  int32_t right = 0;
  int32_t top = 0;
  int32_t bottom = 0;

  bool operator==(const TextInsets&) const = default;
};

// An empty member means that nothing was stated, which the comparison keeps apart from a stated
// zero, false or None: a frame whose autofit is AutofitKind::None differs from one with no
// autofit.
struct TextFrameProperties {
  // An Angle rather than the wrapping PositiveFixedAngle, so -5400000, a quarter turn back, stays
  // negative and isn't turned into 16200000.
  std::optional<Angle> rotation;
  std::optional<TextVerticalType> vertical;
  std::optional<TextInsets> insets;
  std::optional<TextAnchor> anchor;
  std::optional<TextOverflow> verticalOverflow;
  std::optional<TextOverflow> horizontalOverflow;
  std::optional<TextWrap> wrap;
  std::optional<int32_t> columnCount;
  std::optional<int32_t> columnSpacing;
  std::optional<bool> spaceFirstAndLastParagraph;
  std::optional<bool> rightToLeftColumns;
  std::optional<bool> fromWordArt;
  std::optional<bool> anchorCenter;
  std::optional<bool> forceAntiAlias;
  std::optional<bool> upright;
  std::optional<bool> compatibleLineSpacing;
  std::optional<AutofitKind> autofit;
  std::optional<double> fontScale;
  std::optional<double> lineSpacingReduction;
  std::optional<bool> flatText;
  std::optional<double> flatTextZ;
  std::optional<bool> productFlag;  // the product's own, of a VML shape
  Boxed<Geometry2D> textWarp;
  Boxed<Scene3D> scene3D;
  Boxed<Shape3D> shape3D;

  bool operator==(const TextFrameProperties&) const = default;
};

}  // namespace inlet::drawing
