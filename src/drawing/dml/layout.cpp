/*
 * Turns the size, position, wrapping and effect room of a wordprocessing drawing into properties
 * of the host's layout object. The entry points differ in how much they write: an inline drawing
 * gets its size and distances, an anchored one the full set, and a captured shape a reduced one.
 * Both directions run through the same helpers, told apart by an Axis table. Most lengths arrive
 * in EMU and leave in twips, 635 EMU each, while fractions leave as permille. Nothing is
 * remembered between calls; all results end up in the layout that is passed in.
 */
#include "drawing/dml/layout.h"

#include "platform/lum/wml/drawing/placement.h"
#include "platform/os/enum_map.h"
#include "values/twips.h"

namespace inlet {
namespace {

using enum LayoutProperty;
using wml::AnchorAlignment;
using wml::RelativeFrom;

// Word numbers the drawings of a document from this height on, in these steps.
constexpr uint32_t kFirstRelativeHeight = 0xF000000;
constexpr int32_t kRelativeHeightStep = 1024;

constexpr double kPermillePerWhole = 1000;

/// The names and the properties of one direction.
struct Axis {
  RelativeFrom flow;  // the column or the paragraph
  RelativeFrom text;  // the character or the line
  RelativeFrom startMargin;
  RelativeFrom endMargin;
  AnchorAlignment start;
  AnchorAlignment end;
  LayoutProperty alignment;
  LayoutProperty position;
  LayoutProperty positionPercent;
  LayoutProperty positionBase;
  LayoutProperty sizePercent;
  LayoutProperty sizeBase;
};

// The members are filled by position, so the order must stay that of Axis; two swapped
// RelativeFrom values would still compile.
constexpr Axis kHorizontal{RelativeFrom::Column,
                           RelativeFrom::Character,
                           RelativeFrom::LeftMargin,
                           RelativeFrom::RightMargin,
                           AnchorAlignment::Left,
                           AnchorAlignment::Right,
                           HorizontalAlignment,
                           HorizontalPosition,
                           HorizontalPercent,
                           HorizontalRelativeTo,
                           WidthPercent,
                           WidthRelativeTo};

constexpr Axis kVertical{RelativeFrom::Paragraph,    RelativeFrom::Line,   RelativeFrom::TopMargin,
                         RelativeFrom::BottomMargin, AnchorAlignment::Top, AnchorAlignment::Bottom,
                         VerticalAlignment,          VerticalPosition,     VerticalPercent,
                         VerticalRelativeTo,         HeightPercent,        HeightRelativeTo};

// The map is built per call because four of its keys depend on the axis. Whatever it lacks falls
// back to the page, the other direction's values included: Column gives ColumnOrParagraph with
// kHorizontal but Page with kVertical.
PositionBase MapPositionBase(RelativeFrom source, const Axis& axis) {
  const EnumMap<RelativeFrom, PositionBase> bases{
      {RelativeFrom::Margin, PositionBase::Margin},
      {axis.flow, PositionBase::ColumnOrParagraph},
      {axis.text, PositionBase::CharacterOrLine},
      {axis.startMargin, PositionBase::StartMargin},
      {axis.endMargin, PositionBase::EndMargin},
      {RelativeFrom::InsideMargin, PositionBase::InsideMargin},
      {RelativeFrom::OutsideMargin, PositionBase::OutsideMargin}};
  return Lookup(bases, source).value_or(PositionBase::Page);
}

SizeBase MapSizeBase(RelativeFrom source, const Axis& axis) {
  const EnumMap<RelativeFrom, SizeBase> bases{
      {RelativeFrom::Margin, SizeBase::Margin},
      {axis.startMargin, SizeBase::StartMargin},
      {axis.endMargin, SizeBase::EndMargin},
      {RelativeFrom::InsideMargin, SizeBase::InsideMargin},
      {RelativeFrom::OutsideMargin, SizeBase::OutsideMargin}};
  return Lookup(bases, source).value_or(SizeBase::Page);
}

// Center needs no entry, as it is the answer for all that is not listed, such as Top looked up
// with kHorizontal.
LayoutAlignment MapAlignment(AnchorAlignment source, const Axis& axis) {
  const EnumMap<AnchorAlignment, LayoutAlignment> alignments{
      {axis.start, LayoutAlignment::Start},
      {axis.end, LayoutAlignment::End},
      {AnchorAlignment::Inside, LayoutAlignment::Inside},
      {AnchorAlignment::Outside, LayoutAlignment::Outside}};
  return Lookup(alignments, source).value_or(LayoutAlignment::Center);
}

constexpr EnumMap<wml::WrapKind, WrapMode> kWrapModes{
    {wml::WrapKind::Square, WrapMode::Square},
    {wml::WrapKind::Tight, WrapMode::Tight},
    {wml::WrapKind::Through, WrapMode::Through},
    {wml::WrapKind::TopAndBottom, WrapMode::TopAndBottom}};

constexpr EnumMap<wml::WrapText, WrapSides> kWrapSides{
    {wml::WrapText::Left, WrapSides::Left},
    {wml::WrapText::Right, WrapSides::Right},
    {wml::WrapText::Largest, WrapSides::Largest}};

int32_t ToPermille(double fraction) { return RoundHalfUp(fraction * kPermillePerWhole); }

// The choice is made for each side on its own: one that the preferred distances lack comes from
// the others, and one that both lack leaves the layout's value alone. A distance of 0 that is
// present counts as given. 114300 EMU become 180 twips.
void ApplyDistances(const wml::TextDistances& preferred, const wml::TextDistances& other,
                    INTxShapeLayout& layout) {
  const auto pickWrapDistance = [&](LayoutProperty id, auto side) {
    const std::optional<int32_t> distance = preferred.*side ? preferred.*side : other.*side;
    if (distance) SetLayoutProperty(layout, id, EmuToTwips(*distance));
  };
  pickWrapDistance(DistanceLeft, &wml::TextDistances::left);
  pickWrapDistance(DistanceRight, &wml::TextDistances::right);
  pickWrapDistance(DistanceTop, &wml::TextDistances::top);
  pickWrapDistance(DistanceBottom, &wml::TextDistances::bottom);
}

// These values go to the host as they are given, without the conversion to twips that the
// distances get.
void ApplyEffectExtent(const wml::WmlDrawing& drawing, INTxShapeLayout& layout) {
  if (!drawing.effectExtent) return;
  layout.SetEffectExtentLeft(drawing.effectExtent->left);
  layout.SetEffectExtentTop(drawing.effectExtent->top);
  layout.SetEffectExtentRight(drawing.effectExtent->right);
  layout.SetEffectExtentBottom(drawing.effectExtent->bottom);
}

void ApplyAnchorFlags(const wml::DrawingAnchor& anchor, INTxShapeLayout& layout) {
  SetLayoutProperty(layout, BehindText, anchor.behindDoc);
  SetLayoutProperty(layout, AnchorLocked, anchor.locked);
  SetLayoutProperty(layout, LayoutInCell, anchor.layoutInCell);
  SetLayoutProperty(layout, AllowOverlap, anchor.allowOverlap);
}

enum class Scope { Everything, PercentagesOnly };

// A fraction wins over an offset, and an offset over an alignment. The base follows for whichever
// was taken, since a number means nothing without what it is measured from.
void ApplyAxisPosition(const wml::AxisPosition& source, const Axis& axis, Scope scope,
                       INTxShapeLayout& layout) {
  if (source.fraction) {
    // A fraction of 0 writes no percentage, yet it still sets the base below and still keeps the
    // offset and the alignment out.
    if (*source.fraction != 0) {
      SetLayoutProperty(layout, axis.positionPercent, ToPermille(*source.fraction));
    }
  } else if (scope == Scope::PercentagesOnly) {
    // Leaving here skips the base as well; a new base under the old offset would shift the shape.
    return;
  } else if (source.offset) {
    SetLayoutProperty(layout, axis.position, EmuToTwips(*source.offset));
  } else {
    SetLayoutProperty(layout, axis.alignment, MapAlignment(source.alignment, axis));
  }
  SetLayoutProperty(layout, axis.positionBase, MapPositionBase(source.relativeFrom, axis));
}

void ApplyPosition(const wml::DrawingAnchor& anchor, Scope scope, INTxShapeLayout& layout) {
  if (!anchor.usesSimplePosition) {
    ApplyAxisPosition(anchor.horizontal, kHorizontal, scope, layout);
    ApplyAxisPosition(anchor.vertical, kVertical, scope, layout);
    return;
  }
  // A simple position is a plain point on the page, so both bases are the page and the positions
  // per axis are not read.
  SetLayoutProperty(layout, HorizontalRelativeTo, PositionBase::Page);
  SetLayoutProperty(layout, VerticalRelativeTo, PositionBase::Page);
  SetLayoutProperty(layout, HorizontalPosition, EmuToTwips(anchor.simplePosition.x));
  SetLayoutProperty(layout, VerticalPosition, EmuToTwips(anchor.simplePosition.y));
}

void ApplyRelativeSize(const wml::RelativeSize& size, const Axis& axis, INTxShapeLayout& layout) {
  // A fraction of 0 stands for no relative size, so neither a percentage nor a base is written.
  if (size.fraction == 0) return;
  SetLayoutProperty(layout, axis.sizePercent, ToPermille(size.fraction), LayoutChange::Revision);
  if (!size.relativeFrom) return;
  SetLayoutProperty(layout, axis.sizeBase, MapSizeBase(*size.relativeFrom, axis),
                    LayoutChange::Revision);
}

void ApplySize(const wml::WmlDrawing& drawing, Scope scope, INTxShapeLayout& layout) {
  const auto round = [](uint64_t emu) {
    return RoundHalfUp(static_cast<double>(emu) / kEmuPerTwip);
  };
  if (scope == Scope::Everything) SetLayoutExtent(layout, {round(drawing.cx), round(drawing.cy)});
  ApplyRelativeSize(drawing.anchor->height, kVertical, layout);
  ApplyRelativeSize(drawing.anchor->width, kHorizontal, layout);
}

void ApplyWrapPolygon(const std::vector<wml::Point>& polygon, INTxShapeLayout& layout) {
  if (polygon.empty()) return;
  std::vector<WrapPoint> points;
  points.reserve(polygon.size());
  for (const wml::Point& point : polygon) {
    // Coordinates beyond 32 bits are clamped to the nearest limit instead of wrapping round to the
    // other side.
    points.push_back({Saturate<int32_t>(point.x), Saturate<int32_t>(point.y)});
  }
  layout.SetWrapPolygon(points);
}

void ApplyWrap(const wml::WmlDrawing& drawing, INTxShapeLayout& layout) {
  const wml::AnchorWrap& wrap = drawing.anchor->wrap;
  const WrapMode mode = Lookup(kWrapModes, wrap.kind).value_or(WrapMode::None);
  // A shape without wrapping ignores the distances of the wrap itself and takes those of the
  // drawing alone.
  if (mode == WrapMode::None) {
    ApplyDistances({}, drawing.distances, layout);
    SetLayoutProperty(layout, WrapType, mode);
    return;
  }
  SetLayoutProperty(layout, WrapType, mode);
  if (mode != WrapMode::TopAndBottom) {
    SetLayoutProperty(layout, WrapSide, Lookup(kWrapSides, wrap.text).value_or(WrapSides::Both));
  }
  ApplyDistances(wrap.distances, drawing.distances, layout);
  // Only these two modes follow an outline; with Square, a polygon that is given is ignored.
  if (mode == WrapMode::Tight || mode == WrapMode::Through) ApplyWrapPolygon(wrap.polygon, layout);
}

/// What an effect that reaches `reach` EMU takes of `size`, which stands for `frameSize` twips.
int64_t EffectShare(int32_t reach, int32_t size, uint32_t frameSize) {
  if (frameSize == 0) return 0;
  // The reach is turned into twips and scaled by the ratio of size to frame, in double so that the
  // product cannot overflow. 63500 EMU are 100 twips, and a size of 1000 that stands for a frame
  // of 2000 gives up 50.
  return RoundHalfUp(size * (static_cast<double>(reach) / kEmuPerTwip) / frameSize);
}

}  // namespace

void SetLayoutExtent(INTxShapeLayout& layout, LayoutExtent extent) {
  layout.PrepareWidth();
  layout.SetWidth(extent.width, LayoutChange::Initial);
  layout.PrepareHeight();
  layout.SetHeight(extent.height, LayoutChange::Initial);
}

// The line of text gives the shape its place, so no position, order or anchor flags are written.
// The distances are the drawing's own, even if it has an anchor whose wrap gives others.
void ApplyInlineLayout(const wml::WmlDrawing& drawing, INTxShapeLayout& layout) {
  SetLayoutProperty(layout, WrapType, WrapMode::Inline);
  SetLayoutProperty(layout, WrapSide, WrapSides::Both);
  SetLayoutExtent(layout, {EmuToTwips(drawing.cx), EmuToTwips(drawing.cy)});
  ApplyDistances({}, drawing.distances, layout);
  ApplyEffectExtent(drawing, layout);
}

// The drawing must have an anchor.
void ApplyAnchorPosition(const wml::WmlDrawing& drawing, INTxShapeLayout& layout,
                         int32_t zOrderBase) {
  const wml::DrawingAnchor& anchor = *drawing.anchor;
  // A height below the first one comes out negative through the cast and ranks below the base. The
  // division drops the remainder: 0xF000000 + 2560 lies 2 places above the base, and 0xF000000 -
  // 2560 lies 2 below.
  const auto height = static_cast<int32_t>(anchor.relativeHeight - kFirstRelativeHeight);
  SetLayoutProperty(layout, ZOrder,
                    Saturate<int32_t>(int64_t{zOrderBase} + height / kRelativeHeightStep));
  ApplyAnchorFlags(anchor, layout);
  ApplyPosition(anchor, Scope::Everything, layout);
  ApplySize(drawing, Scope::Everything, layout);
  ApplyWrap(drawing, layout);
  ApplyEffectExtent(drawing, layout);
}

// The drawing must have an anchor, which UseCaptureTarget checks before the call.
void ApplyCaptureLayout(const wml::WmlDrawing& drawing, INTxShapeLayout& layout) {
  ApplyAnchorFlags(*drawing.anchor, layout);
  ApplyWrap(drawing, layout);
  ApplyPosition(*drawing.anchor, Scope::PercentagesOnly, layout);
  ApplySize(drawing, Scope::PercentagesOnly, layout);
}

// The near edges move in by their shares and the extent loses both shares of its direction. With
// layout and frame both 2000 twips wide and reaches of 63500 EMU on the left and 31750 on the
// right, the shape moves 100 to the right and narrows to 1850.
void ShrinkByEffectExtent(const ShapeRect& frame, const wml::WmlDrawing& drawing,
                          INTxShapeLayout& layout) {
  const wml::EffectExtent reach = drawing.effectExtent.value_or(wml::EffectExtent{});
  if (reach.left == 0 && reach.top == 0 && reach.right == 0 && reach.bottom == 0) return;
  const auto frameWidth = static_cast<uint32_t>(int64_t{frame.right} - frame.left);
  const auto frameHeight = static_cast<uint32_t>(int64_t{frame.bottom} - frame.top);
  // A frame that is flat in one direction only goes on, as EffectShare gives 0 for that direction.
  if (frameWidth == 0 && frameHeight == 0) return;
  // Shrinking moves the near edges as well, so it needs both permissions; with just one, the
  // layout stays whole.
  if (!layout.AllowsMove() || !layout.AllowsResize()) return;

  // Read once before the writes, so that all four shares are measured against the size before
  // shrinking.
  const auto [width, height] = layout.GetExtentValue();
  const int64_t left = EffectShare(reach.left, width, frameWidth);
  const int64_t right = EffectShare(reach.right, width, frameWidth);
  const int64_t top = EffectShare(reach.top, height, frameHeight);
  const int64_t bottom = EffectShare(reach.bottom, height, frameHeight);
  const auto move = [&](LayoutProperty id, int64_t distance) {
    layout.SetProperty(id, Saturate<int32_t>(layout.GetProperty(id) + distance),
                       LayoutChange::Revision);
  };
  move(HorizontalPosition, left);
  move(VerticalPosition, top);
  layout.SetWidth(Saturate<int32_t>(width - left - right), LayoutChange::Revision);
  layout.SetHeight(Saturate<int32_t>(height - top - bottom), LayoutChange::Revision);
}

}  // namespace inlet
