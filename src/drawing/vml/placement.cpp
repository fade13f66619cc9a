/*
 * Translates the position, size, wrapping and stacking of a VML shape into properties of the
 * host's shape layout. One entry point handles geometry and returns the computed size; the other
 * handles alignment, reference frames and text wrapping. Most values are written only when the
 * source marks them as set, so the layout keeps its own value otherwise. Lengths are converted to
 * twips and saturated to 32 bits, and codes pass through small mapping functions that replace
 * unknown values with a default.
 */
#include "drawing/vml/placement.h"

#include <vector>

#include "platform/lum/vml/length.h"
#include "platform/lum/vml/shape.h"
#include "platform/os/enum_map.h"
#include "platform/os/saturate.h"

namespace inlet {
namespace {

using enum LayoutProperty;
using vml::CssProperty;
using vml::NVmlShape;
using vml::NVmlShapeStyle;

constexpr int32_t kOtherAlignment = 6;
constexpr int32_t kMaxPercent = 10000;
// One below the lowest valid percentage, so it cannot be mistaken for a real position.
constexpr int32_t kBadPercentPosition = -10001;
constexpr int64_t kZIndexOrigin = 0x0F000000;
constexpr int64_t kZIndexStep = 1024;
constexpr double kDefaultLineEnd = 1000;
constexpr int32_t kLineSpt = 20;

// The index is the VML code and the entry is the layout's code. Horizontally 6 becomes 4;
// vertically 5 becomes 4, as that table has one entry fewer before it.
constexpr int32_t kHorizontalRelatives[] = {2, 0, 1, 3, 2, 2, 4, 5, 6, 7};
constexpr int32_t kVerticalRelatives[] = {2, 0, 1, 3, 2, 4, 5, 6, 7};
constexpr int32_t kDefaultRelative = 2;
constexpr int32_t kLastSizeRelative = 5;
constexpr int32_t kDefaultSizeRelative = 1;

constexpr EnumMap<vml::WrapMode, WrapMode> kWrapModes{
    {vml::WrapMode::Square, WrapMode::Square},
    {vml::WrapMode::None, WrapMode::None},
    {vml::WrapMode::Tight, WrapMode::Tight},
    {vml::WrapMode::Through, WrapMode::Through},
    {vml::WrapMode::TopAndBottom, WrapMode::TopAndBottom}};

// The change kind defaults to Initial; the alignment of a horizontal rule is the one property here
// that passes another.
void Set(INTxShapeLayout& layout, LayoutProperty id, int32_t value,
         LayoutChange change = LayoutChange::Initial) {
  layout.SetProperty(id, value, change);
}

template <class Enum>
int32_t Code(Enum value) {
  return static_cast<int32_t>(value);
}

bool StandsInText(const NVmlShape& shape) {
  return shape.Style() && shape.Style()->position == vml::CssPosition::Static;
}

// Both conditions matter: a polyline whose points were never set has no outline to measure.
bool IsPolylineWithPoints(const NVmlShape& shape) {
  return shape.ShapeCatalog() == vml::ShapeCatalog::PolyLine &&
         shape.TestMasker(vml::ShapeMasker::Points);
}

/// In twips; absent when the length does not convert.
std::optional<double> Twips(const lum::MUnit& length) { return LengthToTwips(length); }

/// A point's coordinate: 0 when it is unset, or set but does not convert.
double PointTwips(const std::optional<vml::NVmlPoint>& point, lum::MUnit vml::NVmlPoint::*axis,
                  std::optional<double> otherwise) {
  // A zero without a unit counts as unset and takes `otherwise`. A coordinate that is set but
  // fails to convert gives 0 and does not fall back.
  if (point && !IsUnitlessZero((*point).*axis)) return Twips((*point).*axis).value_or(0);
  return otherwise.value_or(0);
}

double GetVmlFromX(const NVmlShape& shape) {
  return PointTwips(shape.From(), &vml::NVmlPoint::x, {});
}
double GetVmlFromY(const NVmlShape& shape) {
  return PointTwips(shape.From(), &vml::NVmlPoint::y, {});
}

/// The To point, else the style's size, else 1000.
double GetVmlTo(const NVmlShape& shape, lum::MUnit vml::NVmlPoint::*axis,
                lum::MUnit NVmlShapeStyle::*size) {
  // The first source that is set wins, even when it fails to convert: a To coordinate that does
  // not convert gives 0, not the style's size.
  const auto& to = shape.To();
  if (to && !IsUnitlessZero((*to).*axis)) return Twips((*to).*axis).value_or(0);
  const NVmlShapeStyle* style = shape.Style();
  if (style && !IsUnitlessZero(style->*size)) return Twips(style->*size).value_or(0);
  return kDefaultLineEnd;
}

// Writes the offset of each axis on its own, as the sum of the margin and the shape's own starting
// coordinate.
void ApplyVmlPosition(const NVmlShape& shape, INTxShapeLayout& layout, bool fromMargins) {
  const NVmlShapeStyle* style = shape.Style();
  const bool isLine = shape.Spt() == kLineSpt;
  const auto half = [&](vml::PositionAlign align, CssProperty marginMasker,
                        lum::MUnit NVmlShapeStyle::*margin, lum::MUnit vml::NVmlPoint::*axis,
                        double (vml::NVmlPointList::*edge)() const, LayoutProperty id) {
    // Unless positions are taken from margins, an offset counts only on an axis with absolute
    // positioning; for an aligned axis, or a shape without a style, nothing is written.
    if (!fromMargins && !(style && align == vml::PositionAlign::Absolute)) return;
    double own = 0;
    bool isOwnSet = false;
    // A line starts at its From point and a polyline at the edge of its points. Other shapes have
    // no start of their own, and their margin alone decides.
    if (isLine && shape.From() && !IsUnitlessZero((*shape.From()).*axis)) {
      const auto converted = Twips((*shape.From()).*axis);
      own = converted.value_or(0);
      isOwnSet = converted.has_value();
    } else if (IsPolylineWithPoints(shape)) {
      own = (shape.Points().*edge)();
      isOwnSet = true;
    }
    std::optional<double> marginTwips;
    if (style && style->TestMasker(marginMasker)) marginTwips = Twips(style->*margin);
    // A line from 200 twips with a margin of 300 is placed at 500. When neither part is known the
    // property is left untouched, which is not the same as writing 0.
    if (isOwnSet || marginTwips) Set(layout, id, Saturate<int32_t>(marginTwips.value_or(0) + own));
  };
  const auto horizontal = style ? style->msoPosHor : vml::PositionAlign::Absolute;
  const auto vertical = style ? style->msoPosVer : vml::PositionAlign::Absolute;
  half(horizontal, CssProperty::MarginLeft, &NVmlShapeStyle::marginLeft, &vml::NVmlPoint::x,
       &vml::NVmlPointList::GetLeft, HorizontalPosition);
  half(vertical, CssProperty::MarginTop, &NVmlShapeStyle::marginTop, &vml::NVmlPoint::y,
       &vml::NVmlPointList::GetTop, VerticalPosition);
}

void ApplyVmlPositionPercent(const NVmlShapeStyle& style, INTxShapeLayout& layout) {
  // Both ends are allowed: 10000 and -10000 pass unchanged, while 10001 becomes -10001.
  const auto percent = [](int32_t value) {
    return value < -kMaxPercent || value > kMaxPercent ? kBadPercentPosition : value;
  };
  if (style.TestMasker(CssProperty::MsoLeftPercent)) {
    Set(layout, HorizontalPercent, percent(style.msoLeftPercent));
  }
  if (style.TestMasker(CssProperty::MsoTopPercent)) {
    Set(layout, VerticalPercent, percent(style.msoTopPercent));
  }
}

// Sets the absolute size as well as the relative one. The absolute size is written even without a
// style, and each Prepare call comes before its Set call.
void ApplyVmlSizePercent(const NVmlShapeStyle* style, VmlSize size, INTxShapeLayout& layout) {
  layout.PrepareWidth();
  layout.SetWidth(size.width, LayoutChange::Initial);
  layout.PrepareHeight();
  layout.SetHeight(size.height, LayoutChange::Initial);
  if (!style) return;
  if (style->TestMasker(CssProperty::MsoWidthRelative)) {
    Set(layout, WidthRelativeTo, MapVmlRelativeSizeFrom(Code(style->msoWidthRel)));
  }
  if (style->TestMasker(CssProperty::MsoHeightRelative)) {
    Set(layout, HeightRelativeTo, MapVmlRelativeSizeFrom(Code(style->msoHeightRel)));
  }
  // Unlike a position, a size percentage has to be positive: 0, negative values and those above
  // 10000 are written as 0.
  const auto percent = [](int32_t value) { return value <= 0 || value > kMaxPercent ? 0 : value; };
  if (style->TestMasker(CssProperty::MsoWidthPercent)) {
    Set(layout, WidthPercent, percent(style->msoWidthPercent));
  }
  if (style->TestMasker(CssProperty::MsoHeightPercent)) {
    Set(layout, HeightPercent, percent(style->msoHeightPercent));
  }
}

void ApplyVmlWrapDistances(const NVmlShapeStyle& style, INTxShapeLayout& layout) {
  // Every distance takes the horizontal axis.
  const std::tuple<CssProperty, lum::MUnit NVmlShapeStyle::*, LayoutProperty> distances[] = {
      {CssProperty::MsoWrapDistanceLeft, &NVmlShapeStyle::distLeft, DistanceLeft},
      {CssProperty::MsoWrapDistanceRight, &NVmlShapeStyle::distRight, DistanceRight},
      {CssProperty::MsoWrapDistanceTop, &NVmlShapeStyle::distTop, DistanceTop},
      {CssProperty::MsoWrapDistanceBottom, &NVmlShapeStyle::distBottom, DistanceBottom}};
  for (const auto& [masker, member, id] : distances) {
    // A distance that is unset, or whose length does not convert, is skipped, and the layout keeps
    // its value.
    if (!style.TestMasker(masker)) continue;
    if (const auto twips = Twips(style.*member)) Set(layout, id, Saturate<int32_t>(*twips));
  }
}

void ApplyVmlZIndex(const NVmlShapeStyle& style, INTxShapeLayout& layout, int32_t zOrderBase) {
  // Without a z-index neither the side of the text nor the order is touched. With one, a negative
  // index puts the shape behind the text, and 0 counts as in front.
  if (!style.TestMasker(CssProperty::ZIndex)) return;
  Set(layout, BehindText, style.zIndex < 0 ? 1 : 0);
  Set(layout, ZOrder, MapVmlZIndex(style.zIndex, zOrderBase));
}

void ApplyHorizontalRule(const NVmlShape& shape, INTxShapeLayout& layout) {
  // Alignment and width are independent; either may be set without the other.
  if (shape.TestMasker(vml::ShapeMasker::HorAlign)) {
    Set(layout, RuleAlignment, Code(shape.HorAlign()), LayoutChange::Revision);
  }
  if (shape.TestMasker(vml::ShapeMasker::HorPercentage)) {
    Set(layout, RuleWidthPercent, shape.HorPercentage());
  }
}

void ApplyRelativeFrom(const NVmlShape& shape, const NVmlShapeStyle& style,
                       INTxShapeLayout& layout) {
  const vml::NVmlOrvAnchorInfo* anchor = shape.OrvAnchorInfo();
  // The style's own frame comes first. The anchor's is a fallback, taken only when the style also
  // gives a percentage position on that axis. The vertical axis below follows the same rule.
  if (style.TestMasker(CssProperty::MsoPositionHorizontalRelative)) {
    Set(layout, HorizontalRelativeTo, MapVmlHorizontalRelative(Code(style.msoPosHorRel)));
  } else if (anchor && anchor->TestMasker(vml::AnchorMasker::HoriRel) &&
             style.TestMasker(CssProperty::MsoLeftPercent)) {
    Set(layout, HorizontalRelativeTo, MapVmlHorizontalRelative(Code(anchor->horiRel)));
  }
  if (style.TestMasker(CssProperty::MsoPositionVerticalRelative)) {
    Set(layout, VerticalRelativeTo, MapVmlVerticalRelative(Code(style.msoPosVerRel)));
  } else if (anchor && anchor->TestMasker(vml::AnchorMasker::VerRel) &&
             style.TestMasker(CssProperty::MsoTopPercent)) {
    Set(layout, VerticalRelativeTo, MapVmlVerticalRelative(Code(anchor->verRel)));
  }
}

void ApplyWrapSide(const vml::NVmlOrvAnchorInfo& anchor, INTxShapeLayout& layout) {
  if (!anchor.TestMasker(vml::AnchorMasker::WrapSide)) return;
  // A side outside the range of the enum is ignored, and the layout keeps the side it has.
  if (anchor.wrapSide >= Code(WrapSides::Both) && anchor.wrapSide <= Code(WrapSides::Largest)) {
    Set(layout, WrapSide, anchor.wrapSide);
  }
}

void ApplyWrapPolygon(const vml::NVmlPointList& points, INTxShapeLayout& layout) {
  // An empty list leaves the layout's present polygon in place.
  if (points.empty()) return;
  std::vector<WrapPoint> polygon;
  polygon.reserve(points.points.size());
  for (const vml::NVmlPoint& point : points.points) {
    // The bare numbers are taken without their units; these coordinates are not converted to
    // twips.
    polygon.push_back({Saturate<int32_t>(point.x.value), Saturate<int32_t>(point.y.value)});
  }
  layout.SetWrapPolygon(polygon);
}

void ApplyWrap(const NVmlShape& shape, INTxShapeLayout& layout) {
  // An inline shape takes nothing from its anchor, so this test comes before the anchor is read.
  if (StandsInText(shape)) {
    Set(layout, WrapType, Code(WrapMode::Inline));
    return;
  }
  const vml::NVmlOrvAnchorInfo* anchor = shape.OrvAnchorInfo();
  if (!anchor) return;
  // The lock does not depend on the wrap mode, so it is written before the tests that may return.
  if (anchor->TestMasker(vml::AnchorMasker::Locked)) Set(layout, AnchorLocked, anchor->locked);
  if (!anchor->TestMasker(vml::AnchorMasker::WrapMode)) return;
  const auto mode = Lookup(kWrapModes, anchor->wrapMode);
  if (!mode) return;
  Set(layout, WrapType, Code(*mode));
  // With these two modes no text runs beside the shape, so a side or an outline would have no
  // effect.
  if (*mode == WrapMode::None || *mode == WrapMode::TopAndBottom) return;
  ApplyWrapSide(*anchor, layout);
  // Tight and Through follow an outline; Square uses the shape's box and needs none.
  if (*mode != WrapMode::Square) ApplyWrapPolygon(shape.WrapCoordinates(), layout);
}

}  // namespace

// Codes 1 to 5 are the same on both sides; anything else, 0 included, becomes 6.
int32_t MapVmlPositionAlign(int32_t value) {
  return value >= 1 && value <= 5 ? value : kOtherAlignment;
}

int32_t MapVmlHorizontalRelative(int32_t value) {
  return value >= 0 && value < static_cast<int32_t>(std::size(kHorizontalRelatives))
             ? kHorizontalRelatives[value]
             : kDefaultRelative;
}

int32_t MapVmlVerticalRelative(int32_t value) {
  return value >= 0 && value < static_cast<int32_t>(std::size(kVerticalRelatives))
             ? kVerticalRelatives[value]
             : kDefaultRelative;
}

// Codes 0 to 5 pass unchanged and the rest become 1.
int32_t MapVmlRelativeSizeFrom(int32_t value) {
  return value >= 0 && value <= kLastSizeRelative ? value : kDefaultSizeRelative;
}

int32_t MapVmlZIndex(int32_t zIndex, int32_t zOrderBase) {
  const int64_t z = zIndex;
  // The origin is 251658240, and each step of 1024 beyond it is one place: 251659264 gives 1 and
  // -251659264 gives -1 before the base is added. An index of 0 gives -245760. The division cuts
  // towards zero, so indexes less than a step apart can share a place.
  const int64_t order = (z >= 0 ? z - kZIndexOrigin : z + kZIndexOrigin) / kZIndexStep;
  // The sum is made in 64 bits, so a large base cannot wrap before it is saturated.
  return Saturate<int32_t>(order + zOrderBase);
}

// Measures in twips, by the kind of shape: a line by its end points, a polyline by the bounds of
// its points, anything else by its style.
VmlSize ComputeVmlShapeSize(const NVmlShape& shape) {
  if (shape.Spt() == kLineSpt) {
    // A line from x 200 to x 1700 is 1500 wide. One that runs leftwards or upwards gets a negative
    // size, which keeps its direction.
    return {Saturate<int32_t>(GetVmlTo(shape, &vml::NVmlPoint::x, &NVmlShapeStyle::width) -
                              GetVmlFromX(shape)),
            Saturate<int32_t>(GetVmlTo(shape, &vml::NVmlPoint::y, &NVmlShapeStyle::height) -
                              GetVmlFromY(shape))};
  }
  if (shape.ShapeCatalog() == vml::ShapeCatalog::PolyLine) {
    // A polyline without points does not fall back to the style's size.
    if (!IsPolylineWithPoints(shape)) return {};
    const vml::NVmlPointList& points = shape.Points();
    return {Saturate<int32_t>(points.GetRight() - points.GetLeft()),
            Saturate<int32_t>(points.GetBottom() - points.GetTop())};
  }
  const NVmlShapeStyle* style = shape.Style();
  if (!style) return {};
  return {Saturate<int32_t>(Twips(style->width).value_or(0)),
          Saturate<int32_t>(Twips(style->height).value_or(0))};
}

// Writes the geometry and returns the size that it gave the layout, so the caller need not compute
// it again. Alignment and wrapping are left to ApplyVmlAnchor.
VmlSize ComputeVmlGeometry(const NVmlShape& shape, INTxShapeLayout& layout,
                           const VmlPlacementOptions& options) {
  if (shape.TestMasker(vml::ShapeMasker::AllowInCell)) {
    Set(layout, LayoutInCell, shape.AllowInCell());
  }
  const VmlSize size = ComputeVmlShapeSize(shape);
  const NVmlShapeStyle* style = shape.Style();
  // Called even without a style, because a line or polyline can still supply its own start.
  ApplyVmlPosition(shape, layout, options.positionsFromMargins);
  if (style) ApplyVmlPositionPercent(*style, layout);
  ApplyVmlSizePercent(style, size, layout);
  if (style) {
    ApplyVmlWrapDistances(*style, layout);
    ApplyVmlZIndex(*style, layout, options.zOrderBase);
  }
  if (shape.TestMasker(vml::ShapeMasker::Horizontal)) ApplyHorizontalRule(shape, layout);
  return size;
}

void ApplyVmlAnchor(const NVmlShape& shape, INTxShapeLayout& layout, bool isCapture) {
  // In a capture, a shape that is inline on either side, in the layout or in the source, keeps its
  // anchor settings. Outside a capture an inline shape goes on, and ApplyWrap marks it as inline.
  if (isCapture &&
      (layout.GetProperty(WrapType) == Code(WrapMode::Inline) || StandsInText(shape))) {
    return;
  }
  if (const NVmlShapeStyle* style = shape.Style()) {
    // Both alignments are written whenever there is a style, with no test of whether the source
    // set them.
    Set(layout, HorizontalAlignment, MapVmlPositionAlign(Code(style->msoPosHor)));
    Set(layout, VerticalAlignment, MapVmlPositionAlign(Code(style->msoPosVer)));
    if (shape.TestMasker(vml::ShapeMasker::AllowOverlap)) {
      Set(layout, AllowOverlap, shape.AllowOverlap());
    }
    ApplyRelativeFrom(shape, *style, layout);
  }
  // Wrapping comes from the anchor, so it is applied even to a shape without a style.
  ApplyWrap(shape, layout);
}

}  // namespace inlet
