/*
 * Converts borders into the host's two kinds of record, turning sizes in eighths of a point and
 * distances in points into twips. ConvertBorder starts from an initial record and puts the result
 * in a bag, so fields that are not given get initial values. ConvertTableBorder instead changes a
 * record that the caller holds, and what the border does not give stays as it was.
 */
#include "formatting/properties/border.h"

#include "formatting/properties/color.h"
#include "platform/os/enum_map.h"
#include "platform/os/saturate.h"

namespace inlet {
namespace {

using wml::BorderStyle;

// 64-bit, so that products with 32-bit sizes are formed without overflow and narrowed afterwards.
constexpr int64_t kTwipsPerPoint = 20;
constexpr int64_t kEighthsPerPoint = 8;

/// The host draws a plain line in place of a picture border.
constexpr int32_t kSingleLine = 1;

// Nil and None both mean no line. Thick has the code of Single, as thickness travels separately in
// the width.
constexpr EnumMap<BorderStyle, int32_t> kStyleCodes{{BorderStyle::Nil, 0},
                                                    {BorderStyle::None, 0},
                                                    {BorderStyle::Single, kSingleLine},
                                                    {BorderStyle::Thick, kSingleLine},
                                                    {BorderStyle::Dotted, 2},
                                                    {BorderStyle::DashSmallGap, 3},
                                                    {BorderStyle::Dashed, 4},
                                                    {BorderStyle::DotDash, 5},
                                                    {BorderStyle::DotDotDash, 6},
                                                    {BorderStyle::Double, 7},
                                                    {BorderStyle::Triple, 8},
                                                    {BorderStyle::ThinThickSmallGap, 9},
                                                    {BorderStyle::ThickThinSmallGap, 10},
                                                    {BorderStyle::ThinThickThinSmallGap, 11},
                                                    {BorderStyle::ThinThickMediumGap, 12},
                                                    {BorderStyle::ThickThinMediumGap, 13},
                                                    {BorderStyle::ThinThickThinMediumGap, 14},
                                                    {BorderStyle::ThinThickLargeGap, 15},
                                                    {BorderStyle::ThickThinLargeGap, 16},
                                                    {BorderStyle::ThinThickThinLargeGap, 17},
                                                    {BorderStyle::Wave, 18},
                                                    {BorderStyle::DoubleWave, 19},
                                                    {BorderStyle::DashDotStroked, 20},
                                                    {BorderStyle::ThreeDEmboss, 21},
                                                    {BorderStyle::ThreeDEngrave, 22},
                                                    {BorderStyle::Outset, 23},
                                                    {BorderStyle::Inset, 24}};

}  // namespace

int32_t MapBorderStyle(BorderStyle style) {
  // A style outside the table still draws a line; only Nil and None give 0.
  return Lookup(kStyleCodes, style).value_or(kSingleLine);
}

int32_t ConvertBorderWidth(int32_t size) {
  // Multiplies before dividing to keep fractions of a point: size 4 gives 4 * 20 / 8 = 10 twips,
  // where dividing first would give 0. The remainder is dropped, so size 1 gives 2.
  return Saturate<int32_t>(size * kTwipsPerPoint / kEighthsPerPoint);
}

// Sets just the colour, to the automatic foreground; the other fields take the defaults of the
// record type.
BorderRecord InitialBorder() { return {.color = AutoColorRecord(AutoColor::Foreground)}; }

TableBorderRecord InitialTableBorder() { return {.color = AutoColorRecord(AutoColor::Foreground)}; }

void ConvertBorder(const std::optional<wml::Border>& border, lum::NPropertyBagRef& bag,
                   const Property<BorderRecord>& property) {
  // No border leaves the property unset, while a border without attributes still writes the whole
  // initial record.
  if (!border) return;
  BorderRecord record = InitialBorder();
  if (border->size) record.width = ConvertBorderWidth(*border->size);
  // A space of 4 points becomes 80 twips.
  if (border->space) record.distance = static_cast<uint16_t>(*border->space * kTwipsPerPoint);
  // When the attributes yield no colour, the automatic one from the initial record stays.
  if (const auto color = ConvertColorAttributes(border->color, AutoColor::Foreground)) {
    record.color = *color;
  }
  if (border->style) record.style = MapBorderStyle(*border->style);
  bag.Set(property, record);
}

// Lets borders be laid over one another: on a record of width 10, a border that gives just a style
// changes the style and keeps the 10. Nil or None does write style 0, so it removes a line set
// before, unlike a missing style.
void ConvertTableBorder(const wml::Border& border, TableBorderRecord& record) {
  // The codes run from 0 to 24, so the narrowing loses nothing.
  if (border.style) record.style = static_cast<uint16_t>(MapBorderStyle(*border.style));
  if (border.size) record.width = static_cast<uint16_t>(ConvertBorderWidth(*border.size));
  if (const auto color = ConvertColorAttributes(border.color, AutoColor::Foreground)) {
    record.color = *color;
  }
}

}  // namespace inlet
