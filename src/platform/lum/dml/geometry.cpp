/*
 * Parses preset and custom shape geometry into guides, handles, connection sites, a text rectangle
 * and paths. Almost every coordinate goes through `ParseCoord`, which yields either a number or
 * the name of a guide, and guide names are left unresolved because their values depend on formulas
 * that are not evaluated here. `ReadCustomGeometry` hands each child list to its own reader, while
 * the preset and text warp readers need only the name and the adjust values. Lists keep document
 * order throughout.
 */
#include "platform/lum/dml/geometry.h"

#include <algorithm>

#include "platform/lum/dml/attributes.h"
#include "platform/lum/dml/presets.h"

namespace inlet::dml {
namespace {

using enum xml::Token;
using drawing::PathFillMode;
using drawing::PathVerb;
using Operator = drawing::GuideOperator;

constexpr NameMap<Operator> kOperators{
    {"val", Operator::Value},      {"*/", Operator::MultiplyDivide},
    {"+-", Operator::AddSubtract}, {"+/", Operator::AddDivide},
    {"?:", Operator::IfElse},      {"abs", Operator::Abs},
    {"at2", Operator::ArcTan},     {"cat2", Operator::CosArcTan},
    {"cos", Operator::Cos},        {"max", Operator::Max},
    {"min", Operator::Min},        {"mod", Operator::Mod},
    {"pin", Operator::Pin},        {"sat2", Operator::SinArcTan},
    {"sin", Operator::Sin},        {"sqrt", Operator::Sqrt},
    {"tan", Operator::Tan}};

constexpr NameMap<PathFillMode> kFillModes{
    {"none", PathFillMode::None},       {"norm", PathFillMode::Normal},
    {"lighten", PathFillMode::Lighten}, {"lightenLess", PathFillMode::LightenLess},
    {"darken", PathFillMode::Darken},   {"darkenLess", PathFillMode::DarkenLess}};

// `points` is the number of a:pt children that the verb takes, each worth two coordinates.
struct PointCommand {
  PathVerb verb;
  size_t points;
};

// The arc is not listed, as its operands are attributes rather than a:pt children; `ReadPath`
// tests for it first.
constexpr EnumMap<xml::Token, PointCommand> kPointCommands{
    {a_moveTo, {PathVerb::MoveTo, 1}},
    {a_lnTo, {PathVerb::LineTo, 1}},
    {a_quadBezTo, {PathVerb::QuadraticBezierTo, 2}},
    {a_cubicBezTo, {PathVerb::CubicBezierTo, 3}},
    {a_close, {PathVerb::Close, 0}}};

Operator MapGuideFormula(std::string_view name) {
  return Lookup(kOperators, name).value_or(Operator::MultiplyDivide);
}

PathFillMode MapPathFillMode(std::string_view name) {
  // Used just for a fill attribute that is present; an unknown name gives None, not Normal.
  return Lookup(kFillModes, name).value_or(PathFillMode::None);
}

/// A guide's name may begin with digits, as "3cd4" does.
AdjustCoord ParseCoord(std::string_view text) {
  if (text.empty()) return {};
  // Text with an e or E is taken as a guide name even if the number parser accepts it. Thus "1e3"
  // stays a name and does not become 1000.
  const bool hasExponent = text.find_first_of("eE") != std::string_view::npos;
  if (const auto number = xml::ParseMeasure(text, xml::Unit::Emu); number && !hasExponent) {
    return *number;
  }
  // Copied into a string, since `text` only views characters owned elsewhere.
  return std::string(text);
}

AdjustCoord ReadCoord(const xml::Element& element, xml::Token attribute) {
  return ParseCoord(ReadName(element, attribute));
}

AdjustPoint ReadPosition(const xml::Element& parent) {
  const xml::Element* position = parent.Child(a_pos);
  // Without a:pos both coordinates are left at their default.
  if (!position) return {};
  return {ReadCoord(*position, at_x), ReadCoord(*position, at_y)};
}

std::string_view TakeWord(std::string_view& text) {
  // On blank text the search returns npos, and the clamp to the size keeps `remove_prefix` within
  // its bounds.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  const std::string_view word = text.substr(0, text.find(' '));
  text.remove_prefix(word.size());
  return word;
}

// Takes a pointer so that callers can pass the result of `Child` directly; null gives an empty
// list.
GeomGuides ReadGuides(const xml::Element* list) {
  GeomGuides guides;
  if (!list) return guides;
  for (const xml::Element& element : *list) {
    if (element.GetToken() != a_gd) continue;
    std::string_view formula = ReadName(element, at_fmla);
    GeomGuide& guide = guides.emplace_back();
    guide.name = ReadName(element, at_name);
    // The operator must be taken before the arguments, since each call shortens `formula`. For
    // "val 50000" the operator is Value, the first argument comes from "50000", and the others get
    // empty words and so the default coordinate.
    guide.operation = MapGuideFormula(TakeWord(formula));
    for (AdjustCoord& argument : guide.arguments) argument = ParseCoord(TakeWord(formula));
  }
  return guides;
}

std::vector<AdjustHandle> ReadHandles(const xml::Element& list) {
  std::vector<AdjustHandle> handles;
  for (const xml::Element& handle : list) {
    // Bundles a guide reference with its lower and upper limit. Both kinds of handle have two such
    // axes: x then y for XY, radius then angle for Polar. Consumers have to read them in that
    // order.
    const auto axis = [&](xml::Token guide, xml::Token minimum, xml::Token maximum) {
      return HandleAxis{ReadCoord(handle, guide), ReadCoord(handle, minimum),
                        ReadCoord(handle, maximum)};
    };
    if (handle.GetToken() == a_ahXY) {
      handles.push_back({drawing::AdjustHandleKind::XY,
                         ReadPosition(handle),
                         {axis(at_gdRefX, at_minX, at_maxX), axis(at_gdRefY, at_minY, at_maxY)}});
    } else if (handle.GetToken() == a_ahPolar) {
      handles.push_back(
          {drawing::AdjustHandleKind::Polar,
           ReadPosition(handle),
           {axis(at_gdRefR, at_minR, at_maxR), axis(at_gdRefAng, at_minAng, at_maxAng)}});
    }
  }
  return handles;
}

std::vector<ConnectionSite> ReadConnectionSites(const xml::Element& list) {
  std::vector<ConnectionSite> sites;
  for (const xml::Element& site : list) {
    // The angle is an attribute of the site itself, but the position comes from its a:pos child.
    if (site.GetToken() == a_cxn) sites.push_back({ReadCoord(site, at_ang), ReadPosition(site)});
  }
  return sites;
}

TextRect ReadTextRect(const xml::Element& element) {
  return {ReadCoord(element, at_l), ReadCoord(element, at_t), ReadCoord(element, at_r),
          ReadCoord(element, at_b)};
}

PathCommand ReadArc(const xml::Element& element) {
  // The four operands are width radius, height radius, start angle and swing angle, not x and y
  // pairs, so code that walks the coordinates must look at the verb first.
  return {PathVerb::ArcTo,
          {ReadCoord(element, at_wR), ReadCoord(element, at_hR), ReadCoord(element, at_stAng),
           ReadCoord(element, at_swAng)}};
}

PathCommand ReadPoints(const xml::Element& element, PointCommand kind) {
  // Sized in advance so that the count always fits the verb, whatever the document holds. A cubic
  // curve gets 6 coordinates; with two a:pt children the last 2 keep their default.
  PathCommand command{kind.verb, std::vector<AdjustCoord>(2 * kind.points)};
  auto next = command.coordinates.begin();
  for (const xml::Element& point : element) {
    // Surplus points are ignored. For a:close the list is empty, so `next` is at the end from the
    // start and nothing is written.
    if (point.GetToken() != a_pt || next == command.coordinates.end()) continue;
    *next++ = ReadCoord(point, at_x);
    *next++ = ReadCoord(point, at_y);
  }
  return command;
}

Path ReadPath(const xml::Element& element) {
  Path path{.width = element.Emu(at_w),
            .height = element.Emu(at_h),
            .stroke = element.Bool(at_stroke),
            .extrusionOk = element.Bool(at_extrusionOk)};
  if (const auto name = element.Value(at_fill)) path.fill = MapPathFillMode(*name);
  // The commands must stay in document order, as each segment starts where the one before it
  // ended.
  for (const xml::Element& child : element) {
    if (child.GetToken() == a_arcTo) {
      path.commands.push_back(ReadArc(child));
    } else if (const auto kind = Lookup(kPointCommands, child.GetToken())) {
      path.commands.push_back(ReadPoints(child, *kind));
    }
  }
  return path;
}

std::vector<Path> ReadPaths(const xml::Element& list) {
  std::vector<Path> paths;
  for (const xml::Element& path : list) {
    if (path.GetToken() == a_path) paths.push_back(ReadPath(path));
  }
  return paths;
}

}  // namespace

PresetGeometry2D ReadPresetGeometry(const xml::Element& element) {
  return {MapPresetGeometry(ReadName(element, at_prst)), ReadGuides(element.Child(a_avLst))};
}

// Differs from `ReadPresetGeometry` only in the table of names: the prst of a text warp is looked
// up by `MapTextWarp`.
PresetGeometry2D ReadTextWarp(const xml::Element& element) {
  return {MapTextWarp(ReadName(element, at_prst)), ReadGuides(element.Child(a_avLst))};
}

CustomGeometry2D ReadCustomGeometry(const xml::Element& element) {
  CustomGeometry2D geometry;
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      // Adjust values and guides share one syntax and one reader but are kept apart. As each case
      // assigns, a repeated list replaces the earlier one instead of adding to it.
      case a_avLst: geometry.adjustValues = ReadGuides(&child); break;
      case a_gdLst: geometry.guides = ReadGuides(&child); break;
      case a_ahLst: geometry.handles = ReadHandles(child); break;
      case a_cxnLst: geometry.connectionSites = ReadConnectionSites(child); break;
      case a_rect: geometry.textRect = ReadTextRect(child); break;
      case a_pathLst: geometry.paths = ReadPaths(child); break;
      default: break;
    }
  }
  return geometry;
}

}  // namespace inlet::dml
