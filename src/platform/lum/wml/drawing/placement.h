// How a drawing stands in the text: wp:inline and wp:anchor. Lengths are in EMU.
#pragma once

#include "platform/lum/dml/shape_tree.h"

namespace inlet::wml {

struct TextDistances {
  std::optional<int32_t> left;
  std::optional<int32_t> top;
  std::optional<int32_t> right;
  std::optional<int32_t> bottom;
};

struct EffectExtent {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

struct Point {
  int64_t x = 0;
  int64_t y = 0;
};

/// What a position or a size is measured from, on either axis.
enum class RelativeFrom : uint8_t {
  Other,
  Margin,
  Page,
  Column,
  Character,
  Paragraph,
  Line,
  LeftMargin,
  RightMargin,
  TopMargin,
  BottomMargin,
  InsideMargin,
  OutsideMargin,
};

enum class AnchorAlignment : uint8_t { Other, Left, Right, Top, Bottom, Center, Inside, Outside };

/// A percentage wins over an offset, and an offset over an alignment.
struct AxisPosition {
  std::optional<double> fraction;
  std::optional<int64_t> offset;
  AnchorAlignment alignment = AnchorAlignment::Other;
  RelativeFrom relativeFrom = RelativeFrom::Other;
};

struct RelativeSize {
  double fraction = 0;
  std::optional<RelativeFrom> relativeFrom;
};

enum class WrapKind : uint8_t { None, Square, Tight, Through, TopAndBottom };
enum class WrapText : uint8_t { BothSides, Left, Right, Largest };

struct AnchorWrap {
  WrapKind kind = WrapKind::None;
  WrapText text = WrapText::BothSides;
  TextDistances distances;
  std::vector<Point> polygon;
};

/// What a floating drawing has beyond an inline one.
struct DrawingAnchor {
  Point simplePosition;
  AxisPosition horizontal;
  AxisPosition vertical;
  RelativeSize width;
  RelativeSize height;
  AnchorWrap wrap;
  uint32_t relativeHeight = 0;
  std::optional<bool> hidden;
  bool usesSimplePosition = false;
  bool behindDoc = false;
  bool locked = false;
  bool layoutInCell = false;
  bool allowOverlap = false;
};

struct WmlDrawing {
  TextDistances distances;
  uint64_t cx = 0;
  uint64_t cy = 0;
  std::optional<EffectExtent> effectExtent;
  std::optional<dml::NvDrawingPr> docPr;
  std::optional<dml::NvGraphicFrameDrawingPr> frameLocks;
  dml::GraphicData graphic;
  std::unique_ptr<DrawingAnchor> anchor;  // null for an inline drawing
};

/// Reads a w:drawing; null when it holds neither kind of placement.
std::unique_ptr<WmlDrawing> ReadDrawing(const xml::Element& element, const lum::Part& part);

}  // namespace inlet::wml
