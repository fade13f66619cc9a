// The CSS of a VML shape's `style` and of its text box's `style`: one enumeration of the
// properties for both, and the values that were given.
#pragma once

#include <bitset>
#include <cstdint>

#include "platform/lum/munit.h"
#include "platform/os/text.h"

namespace inlet::vml {

/// The numbers are those by which a style's maskers are tested.
enum class CssProperty : uint8_t {
  Position = 0,
  Left = 1,
  Top = 2,
  Width = 3,
  Height = 4,
  Rotation = 5,
  MarginLeft = 6,
  MarginTop = 7,
  Flip = 8,
  Visibility = 9,
  MsoPositionHorizontal = 11,
  MsoPositionVertical = 12,
  MsoPositionHorizontalRelative = 13,
  MsoPositionVerticalRelative = 15,
  MsoWrapDistanceBottom = 16,
  MsoWrapDistanceLeft = 17,
  MsoWrapDistanceRight = 18,
  MsoWrapDistanceTop = 19,
  MsoWrapStyle = 21,
  ZIndex = 24,
  Direction = 27,
  LayoutFlow = 28,
  MsoFitShapeToText = 30,
  MsoFitTextToShape = 31,
  MsoLayoutFlowAlt = 32,
  MsoNextTextbox = 33,
  MsoRotate = 34,
  MsoTextScale = 35,
  VTextAnchor = 36,
  MsoRotateWithShape = 37,
  MsoWidthRelative = 55,
  MsoHeightRelative = 56,
  MsoWidthPercent = 57,
  MsoHeightPercent = 58,
  MsoLeftPercent = 59,
  MsoTopPercent = 60,
};
inline constexpr size_t kCssPropertyCount = 64;

/// `position`: a shape without one stands in the text.
enum class CssPosition : int32_t { Static = 0, Absolute = 1, Relative = 2 };
/// `mso-position-horizontal`; the vertical one names top and bottom for left and right.
enum class PositionAlign : int32_t { Absolute, Left, Center, Right, Inside, Outside };
enum class HorizontalRelative : int32_t {
  Text = 0,
  Margin = 1,
  Page = 2,
  Char = 3,
  LeftMarginArea = 6,
  RightMarginArea = 7,
  InnerMarginArea = 8,
  OuterMarginArea = 9,
};
enum class VerticalRelative : int32_t {
  Text = 0,
  Margin = 1,
  Page = 2,
  Line = 3,
  TopMarginArea = 5,
  BottomMarginArea = 6,
  InnerMarginArea = 7,
  OuterMarginArea = 8,
};
/// `mso-width-relative`; the height names top and bottom for left and right.
enum class SizeRelative : int32_t { Margin, Page, LeftMarginArea, RightMarginArea, Inner, Outer };
enum class TextAnchor : int32_t {
  Top,
  Middle,
  Bottom,
  TopCenter,
  MiddleCenter,
  BottomCenter,
  TopBaseline,
  BottomBaseline,
  TopCenterBaseline,
  BottomCenterBaseline,
};
enum class LayoutFlow : int32_t {
  Horizontal,
  Vertical,
  VerticalIdeographic,
  HorizontalIdeographic,
  TopToBottom,
  BottomToTop,
};
enum class TextDirection : int32_t { Context, LeftToRight, RightToLeft };

struct NVmlStyle {
  bool TestMasker(CssProperty property) const {
    return present.test(static_cast<size_t>(property));
  }

  std::bitset<kCssPropertyCount> present;
  CssPosition position = CssPosition::Static;
  lum::MUnit left;
  lum::MUnit top;
  lum::MUnit width;
  lum::MUnit height;
  double rotation = 0;  // degrees, clockwise
  bool flipX = false;
  bool flipY = false;
  bool hidden = false;
  lum::MUnit marginLeft;
  lum::MUnit marginTop;
  PositionAlign msoPosHor = PositionAlign::Absolute;
  PositionAlign msoPosVer = PositionAlign::Absolute;
  HorizontalRelative msoPosHorRel = HorizontalRelative::Text;
  VerticalRelative msoPosVerRel = VerticalRelative::Text;
  lum::MUnit distLeft;
  lum::MUnit distRight;
  lum::MUnit distTop;
  lum::MUnit distBottom;
  int32_t wrapStyle = 0;  // 0 square, 1 none
  int32_t zIndex = 0;
  TextDirection textDir = TextDirection::Context;
  LayoutFlow layoutFlow = LayoutFlow::Horizontal;
  LayoutFlow layoutFlowAlt = LayoutFlow::Horizontal;
  bool fitShapeToText = false;
  bool fitTextToShape = false;
  WStr nextTextBoxId;  // without its '#'
  int32_t textRotation = 0;
  lum::MUnit textScale;
  TextAnchor textAnchor = TextAnchor::Top;
  bool rotateWithShape = false;
  SizeRelative msoWidthRel = SizeRelative::Margin;
  SizeRelative msoHeightRel = SizeRelative::Margin;
  int32_t msoWidthPercent = 0;  // tenths of a percent
  int32_t msoHeightPercent = 0;
  int32_t msoLeftPercent = 0;
  int32_t msoTopPercent = 0;
};

using NVmlShapeStyle = NVmlStyle;
using NVmlTextBoxStyle = NVmlStyle;

/// A declaration that is malformed, or whose value is bad, is absent; of repeated ones the last
/// holds. Names that it does not know are skipped.
NVmlStyle ParseStyle(std::string_view css);

}  // namespace inlet::vml
