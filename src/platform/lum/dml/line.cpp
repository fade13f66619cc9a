#include "platform/lum/dml/line.h"

#include "platform/lum/dml/attributes.h"

namespace inlet::dml {
namespace {

using enum xml::Token;
using drawing::CompoundLine;
using drawing::LineCap;
using drawing::LineEndSize;
using drawing::LineEndType;
using drawing::LineJoinType;
using drawing::PenAlignment;
using Dash = drawing::LineDashType;

constexpr NameMap<LineCap> kCaps{
    {"flat", LineCap::Flat}, {"rnd", LineCap::Round}, {"sq", LineCap::Square}};

constexpr NameMap<CompoundLine> kCompounds{{"sng", CompoundLine::Single},
                                           {"dbl", CompoundLine::Double},
                                           {"thickThin", CompoundLine::ThickThin},
                                           {"thinThick", CompoundLine::ThinThick},
                                           {"tri", CompoundLine::Triple}};

constexpr NameMap<PenAlignment> kAlignments{{"ctr", PenAlignment::Center},
                                            {"in", PenAlignment::Inset}};

constexpr NameMap<Dash> kDashes{{"solid", Dash::Solid},
                                {"dot", Dash::Dot},
                                {"dash", Dash::Dash},
                                {"lgDash", Dash::LargeDash},
                                {"dashDot", Dash::DashDot},
                                {"lgDashDot", Dash::LargeDashDot},
                                {"lgDashDotDot", Dash::LargeDashDotDot},
                                {"sysDash", Dash::SystemDash},
                                {"sysDot", Dash::SystemDot},
                                {"sysDashDot", Dash::SystemDashDot},
                                {"sysDashDotDot", Dash::SystemDashDotDot}};

constexpr NameMap<LineEndType> kEndTypes{
    {"none", LineEndType::None},       {"triangle", LineEndType::Triangle},
    {"stealth", LineEndType::Stealth}, {"diamond", LineEndType::Diamond},
    {"oval", LineEndType::Oval},       {"arrow", LineEndType::Arrow}};

constexpr NameMap<LineEndSize> kEndSizes{
    {"sm", LineEndSize::Small}, {"med", LineEndSize::Medium}, {"lg", LineEndSize::Large}};

drawing::LineEnd ReadLineEnd(const xml::Element& element) {
  drawing::LineEnd end{.width = element.Enum(at_w, kEndSizes),
                       .length = element.Enum(at_len, kEndSizes)};
  if (const auto name = element.Value(at_type)) {
    end.type = Lookup(kEndTypes, *name).value_or(LineEndType::None);
  }
  return end;
}

std::vector<DashStop> ReadCustomDash(const xml::Element& element) {
  std::vector<DashStop> stops;
  for (const xml::Element& stop : element) {
    if (stop.GetToken() != a_ds) continue;
    stops.push_back({ReadFraction(stop, at_d).value_or(0), ReadFraction(stop, at_sp).value_or(0)});
  }
  return stops;
}

}  // namespace

std::optional<LineCap> MapLineCap(std::string_view name) { return Lookup(kCaps, name); }

std::optional<CompoundLine> MapCompoundLine(std::string_view name) {
  return Lookup(kCompounds, name);
}

std::optional<PenAlignment> MapPenAlignment(std::string_view name) {
  return Lookup(kAlignments, name);
}

std::optional<Dash> MapPresetDash(std::string_view name) { return Lookup(kDashes, name); }

Line ReadLine(const xml::Element& element) {
  Line line{.width = ReadUnsigned(element, at_w),
            .cap = element.Enum(at_cap, kCaps),
            .compound = element.Enum(at_cmpd, kCompounds),
            .alignment = element.Enum(at_algn, kAlignments),
            .fill = ReadFill(element)};
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case a_prstDash: line.dash = child.Enum(at_val, kDashes).value_or(Dash::Solid); break;
      case a_custDash: line.dash = ReadCustomDash(child); break;
      case a_round: line.join = LineJoinType::Round; break;
      case a_bevel: line.join = LineJoinType::Bevel; break;
      case a_miter:
        line.join = LineJoinType::Miter;
        line.miterLimit = ReadFraction(child, at_lim);
        break;
      case a_headEnd: line.headEnd = ReadLineEnd(child); break;
      case a_tailEnd: line.tailEnd = ReadLineEnd(child); break;
      default: break;
    }
  }
  return line;
}

}  // namespace inlet::dml
