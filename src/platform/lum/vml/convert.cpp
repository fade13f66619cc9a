/*
 * Converts single VML records into their DrawingML counterparts: colours, fills, strokes,
 * geometry, shadows, text paths, pictures and placement. The functions keep no state between calls
 * apart from a preset table that is built once; the acceptor calls them for each shape and
 * resolves media beforehand. What the VML leaves out either gets a default here or stays unset in
 * the result, and the two are not interchangeable. Lengths become EMU, except for the numbers
 * inside a group, which stay in the group's own coordinates.
 */
#include "platform/lum/vml/convert.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/lum/dml/presets.h"
#include "platform/lum/vml/length.h"
#include "platform/lum/vml/values.h"
#include "platform/os/enum_map.h"
#include "platform/os/saturate.h"

namespace inlet::vml {
namespace {

using drawing::LineDashType;

// Both ends belong to the range. ConvertGeometry tests it before the preset table, which has no
// entries between these numbers.
constexpr int32_t kFirstTextPathSpt = 136;
constexpr int32_t kLastTextPathSpt = 175;
// The modifier amount that counts as the whole: 51 of 255 gives 0.2.
constexpr double kMaxModifier = 255;
constexpr double kHalfThreshold = 0.5;
constexpr double kDefaultShadowOffset = 2 * 12700;  // 2pt, down and to the right
// A pattern fill whose picture is missing mixes its two colours evenly.
constexpr std::string_view kEvenPattern = "pct50";

// The DrawingML preset that draws each VML shape type; types that it lacks are rectangles.
constexpr EnumMap<int32_t, std::string_view> kPresets{{1, "rect"},
                                                      {2, "roundRect"},
                                                      {3, "ellipse"},
                                                      {4, "diamond"},
                                                      {5, "triangle"},
                                                      {6, "rtTriangle"},
                                                      {7, "parallelogram"},
                                                      {8, "trapezoid"},
                                                      {9, "hexagon"},
                                                      {10, "octagon"},
                                                      {11, "plus"},
                                                      {12, "star5"},
                                                      {13, "rightArrow"},
                                                      {15, "homePlate"},
                                                      {16, "cube"},
                                                      {19, "arc"},
                                                      {20, "line"},
                                                      {21, "plaque"},
                                                      {22, "can"},
                                                      {23, "donut"},
                                                      {32, "straightConnector1"},
                                                      {33, "bentConnector2"},
                                                      {34, "bentConnector3"},
                                                      {37, "curvedConnector2"},
                                                      {38, "curvedConnector3"},
                                                      {55, "chevron"},
                                                      {56, "pentagon"},
                                                      {57, "noSmoking"},
                                                      {66, "leftArrow"},
                                                      {67, "downArrow"},
                                                      {68, "upArrow"},
                                                      {69, "leftRightArrow"},
                                                      {70, "upDownArrow"},
                                                      {73, "lightningBolt"},
                                                      {74, "heart"},
                                                      {75, "rect"},
                                                      {84, "bevel"},
                                                      {96, "smileyFace"},
                                                      {183, "sun"},
                                                      {184, "moon"},
                                                      {187, "star4"},
                                                      {188, "doubleWave"},
                                                      {202, "rect"}};

// In this table and those below, a style without an entry makes Lookup return nothing, so
// ConvertStroke leaves that property unset.
constexpr EnumMap<DashStyle, LineDashType> kDashes{
    {DashStyle::Solid, LineDashType::Solid},
    {DashStyle::ShortDash, LineDashType::SystemDash},
    {DashStyle::ShortDot, LineDashType::SystemDot},
    {DashStyle::ShortDashDot, LineDashType::SystemDashDot},
    {DashStyle::ShortDashDotDot, LineDashType::SystemDashDotDot},
    {DashStyle::Dot, LineDashType::Dot},
    {DashStyle::Dash, LineDashType::Dash},
    {DashStyle::LongDash, LineDashType::LargeDash},
    {DashStyle::DashDot, LineDashType::DashDot},
    {DashStyle::LongDashDot, LineDashType::LargeDashDot},
    {DashStyle::LongDashDotDot, LineDashType::LargeDashDotDot}};

constexpr EnumMap<JoinStyle, drawing::LineJoinType> kJoins{
    {JoinStyle::Round, drawing::LineJoinType::Round},
    {JoinStyle::Bevel, drawing::LineJoinType::Bevel},
    {JoinStyle::Miter, drawing::LineJoinType::Miter}};

constexpr EnumMap<EndCap, drawing::LineCap> kCaps{{EndCap::Flat, drawing::LineCap::Flat},
                                                  {EndCap::Square, drawing::LineCap::Square},
                                                  {EndCap::Round, drawing::LineCap::Round}};

constexpr EnumMap<LineStyle, drawing::CompoundLine> kCompounds{
    {LineStyle::Single, drawing::CompoundLine::Single},
    {LineStyle::ThinThin, drawing::CompoundLine::Double},
    {LineStyle::ThinThick, drawing::CompoundLine::ThinThick},
    {LineStyle::ThickThin, drawing::CompoundLine::ThickThin},
    {LineStyle::ThickBetweenThin, drawing::CompoundLine::Triple}};

constexpr EnumMap<ArrowType, drawing::LineEndType> kArrowEnds{
    {ArrowType::None, drawing::LineEndType::None},
    {ArrowType::Block, drawing::LineEndType::Triangle},
    {ArrowType::Classic, drawing::LineEndType::Stealth},
    {ArrowType::Oval, drawing::LineEndType::Oval},
    {ArrowType::Diamond, drawing::LineEndType::Diamond},
    {ArrowType::Open, drawing::LineEndType::Arrow}};

constexpr EnumMap<char, drawing::PathVerb> kVerbs{{'m', drawing::PathVerb::MoveTo},
                                                  {'l', drawing::PathVerb::LineTo},
                                                  {'c', drawing::PathVerb::CubicBezierTo},
                                                  {'x', drawing::PathVerb::Close}};

// A length that can't be converted counts as 0.
double Emu(const lum::MUnit& length) { return LengthToEmu(length).value_or(0); }

/// Plain commands with plain numbers; a path that names formulas or other commands is kept as
/// it is written, and draws nothing.
std::optional<drawing::Path2D> ParsePath(WStrView commands, const NVmlPoint& size) {
  // The coordinate size becomes the path's own width and height, so its numbers can be taken over
  // unscaled.
  drawing::Path2D path{.width = size.x.value, .height = size.y.value};
  std::string number;
  // Ends the number gathered so far and adds it to the latest command. With no number pending it
  // does nothing and succeeds. It fails on text that is no number and on a number that comes
  // before any command.
  const auto flush = [&]() -> bool {
    if (number.empty()) return true;
    const auto value = ParseFraction(number);
    number.clear();
    if (!value || path.commands.empty()) return false;
    path.commands.back().arguments.emplace_back(*value);
    return true;
  };
  // Traced for "m10,20l30,40e": m opens a MoveTo, the comma ends 10, l ends 20 and opens a LineTo,
  // the next comma ends 30 and e ends 40. The result is MoveTo 10 20, LineTo 30 40. Characters
  // from 0x80 up are refused before the cast to char, which would otherwise turn U+016D into an m.
  for (const char16_t c : commands) {
    if ((c >= u'0' && c <= u'9') || c == u'-' || c == u'.') {
      // A minus sign also separates numbers: "10-5" is 10 and then -5.
      if (c == u'-' && !number.empty() && !flush()) return std::nullopt;
      number.push_back(static_cast<char>(c));
    } else if (c == u',' || c == u' ' || c == u'e') {  // an end of path only ends the number
      if (!flush()) return std::nullopt;
    } else if (const auto verb = c < 0x80 ? Lookup(kVerbs, static_cast<char>(c)) : std::nullopt) {
      // The pending number belongs to the command before this one, so it must be stored before the
      // new command is added.
      if (!flush()) return std::nullopt;
      path.commands.push_back({*verb, {}});
    } else {
      return std::nullopt;
    }
  }
  // A path may end in a number with no separator after it.
  if (!flush()) return std::nullopt;
  return path;
}

/// A black level of -0.5 to 0.5 lifts the picture's brightness by twice as much.
double Brightness(double blackLevel) { return std::clamp(2 * blackLevel, -1.0, 1.0); }

/// A gain below 1 flattens the picture towards grey, one above 1 steepens it.
double Contrast(double gain) {
  // The results lie from -1 up to, but not including, 1: a gain of 0.5 gives -0.5, 1 gives 0, 2
  // gives 0.5 and 4 gives 0.75. The guard maps zero and negative gains to the lowest contrast.
  if (gain <= 0) return -1;
  return gain < 1 ? gain - 1 : 1 - 1 / gain;
}

}  // namespace

// Darkening becomes a shade and lightening a tint, each as a fraction of the largest amount. The
// alpha is added after them.
drawing::Color ConvertColor(const VmlColor& color, std::optional<double> opacity) {
  drawing::Color result{drawing::Color::Rgb{color.rgb}};
  if (color.modifier == VmlColor::Modifier::Darken) {
    result.addTransform(drawing::TransformOperation::Shade, color.modifierAmount / kMaxModifier);
  } else if (color.modifier == VmlColor::Modifier::Lighten) {
    result.addTransform(drawing::TransformOperation::Tint, color.modifierAmount / kMaxModifier);
  }
  // Full opacity needs no transform, so 1 or more adds none; a negative value is clamped to 0,
  // fully see-through.
  if (opacity && *opacity < 1) {
    result.addTransform(drawing::TransformOperation::Alpha, std::clamp(*opacity, 0.0, 1.0));
  }
  return result;
}

drawing::Fill ConvertFill(const NVmlFill& fill, ComPtr<INTxHostMedia> media) {
  // Only an explicit false turns the fill off; an unset value counts as on.
  if (fill.on == false) return drawing::Fill::No();
  const FillType type = fill.type.value_or(FillType::Solid);
  // Media matter only for these three types. A solid or gradient fill ignores them and goes on to
  // its colours.
  if (media && (type == FillType::Tile || type == FillType::Frame || type == FillType::Pattern)) {
    drawing::Fill picture{.type = drawing::FillType::Picture};
    picture.mutableBlip().blipAtom = std::move(media);
    drawing::Picture& edit = picture.picture.Edit();
    if (type == FillType::Tile) {
      // The result is dropped on purpose: the call alone gives the picture its tile settings, with
      // their defaults.
      edit.tile.Edit();
    } else {
      edit.stretched = true;
    }
    return picture;
  }
  // A fill without a colour is white.
  const drawing::Color first = ConvertColor(fill.color.value_or(VmlColor{0xFFFFFF}), fill.opacity);
  // Reached only when the pattern has no media, since the branch above has returned otherwise.
  if (type == FillType::Pattern) {
    drawing::Fill pattern{.type = drawing::FillType::Pattern,
                          .pattern = dml::MapPresetPattern(kEvenPattern),
                          .color = first};
    pattern.backgroundColor = ConvertColor(fill.color2.value_or(VmlColor{0xFFFFFF}), fill.opacity2);
    return pattern;
  }
  // Besides solid fills this catches a tile or frame without media, which falls back to its first
  // colour.
  if (type != FillType::Gradient && type != FillType::GradientRadial) {
    return drawing::Fill::Solid(first);
  }
  drawing::Fill gradient{.type = drawing::FillType::Gradient};
  drawing::Gradient& edit = gradient.gradient.Edit();
  // Two stops, at the start and the end, each with its own opacity. A missing second colour is
  // white.
  edit.stops = {{first, 0},
                {ConvertColor(fill.color2.value_or(VmlColor{0xFFFFFF}), fill.opacity2), 1}};
  edit.shadeType = type == FillType::Gradient ? drawing::FillShadeType::Linear
                                              : drawing::FillShadeType::Rectangle;
  // Without an angle the gradient's own default stays. The product is saturated, because an
  // extreme angle in a document could exceed 32 bits.
  if (fill.angle) {
    edit.linearAngle =
        drawing::PositiveFixedAngle(Saturate<int32_t>(*fill.angle * drawing::kDegree));
  }
  return gradient;
}

// Sets only what the stroke states, so that unset properties remain recognizable as such in the
// outline.
drawing::Outline ConvertStroke(const NVmlStroke& stroke) {
  drawing::Outline outline;
  // A line that is switched off needs an explicit empty fill, since an unset fill would only mean
  // that nothing was said. Its other properties are skipped.
  if (stroke.on == false) {
    outline.fill = drawing::Fill::No();
    return outline;
  }
  if (stroke.color)
    outline.fill = drawing::Fill::Solid(ConvertColor(*stroke.color, stroke.opacity));
  // A weight that can't be converted leaves the width unset rather than 0.
  if (stroke.weight) outline.width = LengthToEmu(*stroke.weight);
  if (stroke.dashStyle) outline.dashType = Lookup(kDashes, *stroke.dashStyle);
  if (stroke.joinStyle) outline.joinType = Lookup(kJoins, *stroke.joinStyle);
  if (stroke.endCap) outline.endingCap = Lookup(kCaps, *stroke.endCap);
  if (stroke.lineStyle) outline.compoundLine = Lookup(kCompounds, *stroke.lineStyle);
  // The start of a VML line is the head end in DrawingML, and its end is the tail end.
  if (stroke.startArrow) outline.headEnd.type = Lookup(kArrowEnds, *stroke.startArrow);
  if (stroke.endArrow) outline.tailEnd.type = Lookup(kArrowEnds, *stroke.endArrow);
  return outline;
}

namespace {

/// The preset of each shape type that has one, by its number: found once, not for each shape.
std::optional<drawing::PresetShapeType> PresetOf(int32_t spt) {
  // A static local is initialized once, even when several threads arrive together, and is only
  // read afterwards.
  static const auto kBySpt = [] {
    int32_t last = 0;
    for (const auto& [number, name] : kPresets) last = std::max(last, number);
    // Indexed directly by number: the highest key is 202, so there are 203 slots, and gaps such as
    // 14 stay empty.
    std::vector<std::optional<drawing::PresetShapeType>> presets(last + 1);
    for (const auto& [number, name] : kPresets) {
      // The first entry for a number wins.
      if (number >= 0 && !presets[number]) presets[number] = dml::MapPresetGeometry(name);
    }
    return presets;
  }();
  // The number comes from the document, so it is checked at both ends before it is used as an
  // index.
  return spt >= 0 && static_cast<size_t>(spt) < kBySpt.size() ? kBySpt[spt] : std::nullopt;
}

}  // namespace

// Tries the text path range, then the preset table, then the shape's own path. A shape type with a
// preset thus ignores its path, and one with neither keeps the default geometry.
drawing::Geometry2D ConvertGeometry(const NVmlShape& shape) {
  drawing::Geometry2D geometry;
  const int32_t spt = shape.Spt();
  if (spt >= kFirstTextPathSpt && spt <= kLastTextPathSpt) {
    geometry.preset = drawing::PresetShapeType::TextPlain;
  } else if (const auto preset = PresetOf(spt)) {
    geometry.preset = *preset;
  } else if (const NVmlPath* path = shape.Path(); path && !path->commands.empty()) {
    // Set before parsing, so a path that ParsePath refuses still shows as Custom but without
    // paths. The acceptor looks for just that pair to keep the commands as text.
    geometry.preset = drawing::PresetShapeType::Custom;
    if (auto parsed = ParsePath(path->commands, shape.CoordSize())) {
      geometry.custom.Edit().paths.push_back(std::move(*parsed));
    }
  }
  return geometry;
}

std::optional<drawing::OuterShadowEffect> ConvertShadow(const NVmlShadow& shadow) {
  // Unlike a fill or stroke, a shadow must be switched on explicitly; an unset value means none.
  if (shadow.on != true) return std::nullopt;
  const auto offset = [](const std::optional<NVmlPoint>& point, lum::MUnit NVmlPoint::*axis) {
    // The default applies only when the whole offset is missing. A given point is used on both
    // axes, and a length in it that can't be converted is 0.
    return point ? Emu((*point).*axis) : kDefaultShadowOffset;
  };
  const double dx = offset(shadow.offset, &NVmlPoint::x), dy = offset(shadow.offset, &NVmlPoint::y);
  drawing::OuterShadowEffect effect{
      ConvertColor(shadow.color.value_or(VmlColor{0x808080}), shadow.opacity)};
  // The offset becomes a distance and a direction. By default both axes are 25400, which gives a
  // distance of about 35921 EMU at 45 degrees.
  effect.projection.distance = std::hypot(dx, dy);
  constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
  // With y growing downwards, angles turn clockwise from the right: an offset straight down gives
  // 90 degrees. atan2 also copes with a dx of 0, where a plain division would not.
  effect.projection.direction = drawing::PositiveFixedAngle(
      Saturate<int32_t>(std::atan2(dy, dx) * kDegreesPerRadian * drawing::kDegree));
  return effect;
}

drawing::TextPath ConvertTextPath(const NVmlTextPath& path) {
  drawing::TextPath result{path.text, path.fontFamily};
  if (path.fontSize) {
    // A point is 12700 EMU, so 457200 becomes 36. A size that can't be converted isn't set.
    if (const auto emu = LengthToEmu(*path.fontSize)) result.size = *emu / 12700;
  }
  result.bold = path.bold;
  result.italic = path.italic;
  result.fitShape = path.fitShape;
  result.fitPath = path.fitPath;
  result.trim = path.trim;
  return result;
}

// Gives a picture fill even when the media is null. The effects are added in a fixed order: colour
// key, greyscale, two-level, then luminance.
drawing::Fill ConvertImageData(const NVmlImageData& image, ComPtr<INTxHostMedia> media) {
  drawing::Fill fill{.type = drawing::FillType::Picture};
  fill.mutableBlip().blipAtom = std::move(media);
  drawing::Blip& blip = fill.mutableBlip();
  if (image.chromaKey) {
    // The key colour becomes see-through.
    drawing::Color key = ConvertColor(*image.chromaKey, std::nullopt);
    // Both colours start out equal and only the copy gets an alpha of 0. The copy is made before
    // `key` is moved from.
    drawing::Color clear = key;
    clear.addTransform(drawing::TransformOperation::Alpha, 0);
    blip.effects.emplace_back(drawing::ColorChangeEffect{std::move(key), std::move(clear)});
  }
  if (image.grayscale) blip.effects.emplace_back(drawing::GrayscaleEffect{});
  if (image.biLevel) blip.effects.emplace_back(drawing::BiLevelEffect{kHalfThreshold});
  // Either value alone is enough, and the other one is neutral: a black level of 0 gives
  // brightness 0 and a gain of 1 gives contrast 0. A black level of 0.25 with no gain gives 0.5
  // and 0.
  if (image.gain || image.blackLevel) {
    blip.effects.emplace_back(drawing::LuminanceEffect{Brightness(image.blackLevel.value_or(0)),
                                                       Contrast(image.gain.value_or(1))});
  }
  drawing::Picture& picture = fill.picture.Edit();
  picture.stretched = true;
  // One stated side is enough for a rectangle; the others are then cropped by 0. With none stated,
  // no rectangle is set.
  if (image.cropLeft || image.cropTop || image.cropRight || image.cropBottom) {
    picture.sourceRectangle =
        drawing::RelativeRectangle{image.cropLeft.value_or(0), image.cropTop.value_or(0),
                                   image.cropRight.value_or(0), image.cropBottom.value_or(0)};
  }
  return fill;
}

void ConvertTransform(const NVmlShape& shape, bool isChild, drawing::ShapeProperties& target) {
  // A child's numbers are taken as they are, because they count in the units of its group; a
  // top-level shape's lengths are converted to EMU.
  const auto measure = [&](const lum::MUnit& length) {
    return isChild ? length.value : Emu(length);
  };
  // Type 20 is the line of the preset table, which is placed by its two ends instead of a box. A
  // missing end point is a default NVmlPoint.
  if (const std::optional<NVmlPoint>& from = shape.From(); from && shape.Spt() == 20) {
    const NVmlPoint to = shape.To().value_or(NVmlPoint{});
    const double x1 = measure(from->x), y1 = measure(from->y);
    const double x2 = measure(to.x), y2 = measure(to.y);
    // The box spans both ends and the flips keep the direction: from (100, 50) to (20, 80) gives
    // offset (20, 50), size 80 by 30 and a horizontal flip only.
    target.offset = drawing::Point{std::min(x1, x2), std::min(y1, y2)};
    target.size = drawing::Size{std::abs(x2 - x1), std::abs(y2 - y1)};
    if (x2 < x1) target.flipHorizontal = true;
    if (y2 < y1) target.flipVertical = true;
  } else if (const NVmlShapeStyle* style = shape.Style()) {
    target.offset = drawing::Point{measure(style->left), measure(style->top)};
    target.size = drawing::Size{measure(style->width), measure(style->height)};
  }
  // Kept apart from the branch above, because a line placed by its ends still takes rotation,
  // flips and visibility from its style.
  if (const NVmlShapeStyle* style = shape.Style()) {
    // Asks whether the style stated a rotation, so a stated 0 is set while a missing one stays
    // unset.
    if (style->TestMasker(CssProperty::Rotation)) {
      target.rotation = drawing::Angle{Saturate<int32_t>(style->rotation * drawing::kDegree)};
    }
    if (style->flipX) target.flipHorizontal = true;
    if (style->flipY) target.flipVertical = true;
    if (style->hidden) target.hidden = true;
  }
  if (shape.IsGroup()) {
    // The group's own coordinate space, left unconverted so that it matches the raw numbers that
    // its children get from `measure`.
    const NVmlPoint origin = shape.CoordOrigin(), size = shape.CoordSize();
    target.childOffset = drawing::Point{origin.x.value, origin.y.value};
    target.childExtents = drawing::Size{size.x.value, size.y.value};
  }
}

}  // namespace inlet::vml
