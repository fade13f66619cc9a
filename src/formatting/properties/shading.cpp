/*
 * Converts the colour, fill and pattern of a shading into the host's form, in two ways that share
 * one table of pattern codes. ConvertShading fills a complete record and stores it as a single
 * value, so it replaces whatever the bag held for that property. ConvertTextShading stores three
 * separate properties and skips the absent ones, which can then still be inherited.
 */
#include "formatting/properties/shading.h"

#include "formatting/properties/color.h"
#include "platform/os/enum_map.h"

namespace inlet {
namespace {

using wml::ShadingPattern;

// The host has fewer percentages than the file format.
constexpr EnumMap<ShadingPattern, int32_t> kPatternCodes{
    {ShadingPattern::Nil, 0},
    {ShadingPattern::Clear, 0},
    {ShadingPattern::Solid, 1},
    {ShadingPattern::HorzStripe, 32},
    {ShadingPattern::VertStripe, 31},
    {ShadingPattern::ReverseDiagStripe, 23},
    {ShadingPattern::DiagStripe, 24},
    {ShadingPattern::HorzCross, 52},
    {ShadingPattern::DiagCross, 49},
    {ShadingPattern::ThinHorzStripe, 28},
    {ShadingPattern::ThinVertStripe, 27},
    {ShadingPattern::ThinReverseDiagStripe, 21},
    {ShadingPattern::ThinDiagStripe, 22},
    {ShadingPattern::ThinHorzCross, 51},
    {ShadingPattern::ThinDiagCross, 8},
    {ShadingPattern::Pct5, 9},
    {ShadingPattern::Pct10, 10},
    {ShadingPattern::Pct12, 10},
    {ShadingPattern::Pct15, 10},
    {ShadingPattern::Pct20, 11},
    {ShadingPattern::Pct25, 12},
    {ShadingPattern::Pct30, 13},
    {ShadingPattern::Pct35, 14},
    {ShadingPattern::Pct37, 14},
    {ShadingPattern::Pct40, 14},
    {ShadingPattern::Pct45, 15},
    {ShadingPattern::Pct50, 15},
    {ShadingPattern::Pct55, 16},
    {ShadingPattern::Pct60, 16},
    {ShadingPattern::Pct62, 16},
    {ShadingPattern::Pct65, 17},
    {ShadingPattern::Pct70, 17},
    {ShadingPattern::Pct75, 18},
    {ShadingPattern::Pct80, 19},
    {ShadingPattern::Pct85, 20},
    {ShadingPattern::Pct87, 20},
    {ShadingPattern::Pct90, 20},
    {ShadingPattern::Pct95, 20}};

}  // namespace

// Several patterns share a code, so the mapping cannot be reversed: Pct10, Pct12 and Pct15 all
// give 10. A pattern without an entry gives 0, the same as Clear and Nil.
int32_t MapShadingPattern(ShadingPattern pattern) {
  return Lookup(kPatternCodes, pattern).value_or(0);
}

// The pattern is not named here and keeps the default of the record type.
ShadingRecord InitialShading() {
  return {.color = AutoColorRecord(AutoColor::Foreground),
          .fill = AutoColorRecord(AutoColor::Foreground)};
}

void ConvertShading(const wml::Shading& shading, const Property<ShadingRecord>& property,
                    lum::NPropertyBagRef& bag) {
  ShadingRecord record = InitialShading();
  // The starting colour is overwritten only if the attributes yield one, so a shading that gives
  // just a pattern keeps the automatic colour record.
  if (const auto color = ConvertColorAttributes(shading.color, AutoColor::Foreground)) {
    record.color = *color;
  }
  if (const auto fill = ConvertColorAttributes(shading.fill, AutoColor::Background)) {
    record.fill = *fill;
  }
  if (shading.pattern) record.pattern = MapShadingPattern(*shading.pattern);
  // Stored even if the shading has no attributes at all; the record is then the one from
  // InitialShading.
  bag.Set(property, record);
}

void ConvertTextShading(const wml::Shading& shading, const Property<ColorRecord>& color,
                        const Property<ColorRecord>& fill, const Property<int32_t>& pattern,
                        lum::NPropertyBagRef& bag) {
  // With a fill alone, only the fill property is set, and colour and pattern keep the values that
  // the bag has or inherits. The default record of ConvertShading plays no part here.
  bag.SetIfPresent(color, ConvertColorAttributes(shading.color, AutoColor::Foreground));
  bag.SetIfPresent(fill, ConvertColorAttributes(shading.fill, AutoColor::Background));
  if (shading.pattern) bag.Set(pattern, MapShadingPattern(*shading.pattern));
}

}  // namespace inlet
