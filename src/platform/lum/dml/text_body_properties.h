// The layout of a shape's text (bodyPr) as it is parsed.
#pragma once

#include "platform/lum/dml/geometry.h"
#include "platform/lum/dml/three_d.h"
#include "platform/lum/drawing/text_frame.h"

namespace inlet::dml {

struct TextBodyPr {
  struct FlatText {
    std::optional<int64_t> z;
  };

  std::optional<int32_t> rotation;
  std::optional<drawing::TextVerticalType> vertical;
  /// Present when any inset is given; the others then have the defaults of the file format.
  std::optional<drawing::TextInsets> insets;
  std::optional<drawing::TextAnchor> anchor;
  std::optional<drawing::TextOverflow> verticalOverflow;
  std::optional<drawing::TextOverflow> horizontalOverflow;
  std::optional<drawing::TextWrap> wrap;
  std::optional<int32_t> columnCount;
  std::optional<int32_t> columnSpacing;
  std::optional<bool> spaceFirstAndLastParagraph;
  std::optional<bool> rightToLeftColumns;
  std::optional<bool> fromWordArt;
  std::optional<bool> anchorCenter;
  std::optional<bool> forceAntiAlias;
  std::optional<bool> upright;
  std::optional<bool> compatibleLineSpacing;
  std::optional<PresetGeometry2D> textWarp;
  std::optional<drawing::AutofitKind> autofit;
  std::optional<double> fontScale;
  std::optional<double> lineSpacingReduction;
  std::unique_ptr<Scene3D> scene3D;
  std::unique_ptr<Shape3D> shape3D;
  std::optional<FlatText> flatText;
};

TextBodyPr ReadTextBodyPr(const xml::Element& element);

}  // namespace inlet::dml
