/*
 * Reads a shading element into a plain Shading value. ReadShading takes the two colours through
 * the shared colour readers and looks the pattern name up in kPatterns, so an element is read in
 * one pass and nothing is kept between calls.
 */
#include "platform/lum/wml/properties/shading.h"

#include "platform/lum/xml/element.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

// Rows follow the order of ShadingPattern. An enumerator without a row here can't be read from a
// file: its name would count as unknown.
constexpr NameMap<ShadingPattern> kPatterns{
    {"nil", ShadingPattern::Nil},
    {"clear", ShadingPattern::Clear},
    {"solid", ShadingPattern::Solid},
    {"horzStripe", ShadingPattern::HorzStripe},
    {"vertStripe", ShadingPattern::VertStripe},
    {"reverseDiagStripe", ShadingPattern::ReverseDiagStripe},
    {"diagStripe", ShadingPattern::DiagStripe},
    {"horzCross", ShadingPattern::HorzCross},
    {"diagCross", ShadingPattern::DiagCross},
    {"thinHorzStripe", ShadingPattern::ThinHorzStripe},
    {"thinVertStripe", ShadingPattern::ThinVertStripe},
    {"thinReverseDiagStripe", ShadingPattern::ThinReverseDiagStripe},
    {"thinDiagStripe", ShadingPattern::ThinDiagStripe},
    {"thinHorzCross", ShadingPattern::ThinHorzCross},
    {"thinDiagCross", ShadingPattern::ThinDiagCross},
    {"pct5", ShadingPattern::Pct5},
    {"pct10", ShadingPattern::Pct10},
    {"pct12", ShadingPattern::Pct12},
    {"pct15", ShadingPattern::Pct15},
    {"pct20", ShadingPattern::Pct20},
    {"pct25", ShadingPattern::Pct25},
    {"pct30", ShadingPattern::Pct30},
    {"pct35", ShadingPattern::Pct35},
    {"pct37", ShadingPattern::Pct37},
    {"pct40", ShadingPattern::Pct40},
    {"pct45", ShadingPattern::Pct45},
    {"pct50", ShadingPattern::Pct50},
    {"pct55", ShadingPattern::Pct55},
    {"pct60", ShadingPattern::Pct60},
    {"pct62", ShadingPattern::Pct62},
    {"pct65", ShadingPattern::Pct65},
    {"pct70", ShadingPattern::Pct70},
    {"pct75", ShadingPattern::Pct75},
    {"pct80", ShadingPattern::Pct80},
    {"pct85", ShadingPattern::Pct85},
    {"pct87", ShadingPattern::Pct87},
    {"pct90", ShadingPattern::Pct90},
    {"pct95", ShadingPattern::Pct95}};

}  // namespace

// Clear is what a name outside kPatterns becomes, so a made-up "pct33" reads as Clear and not as
// the nearest percentage. The initializers must stay in the order in which Shading declares its
// members, or this does not compile.
Shading ReadShading(const xml::Element& element) {
  return {.color = ReadColor(element, w_color),
          .fill = ReadFillColor(element),
          .pattern = element.Enum(w_val, kPatterns, ShadingPattern::Clear)};
}

}  // namespace inlet::wml
