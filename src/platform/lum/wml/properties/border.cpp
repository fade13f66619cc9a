/*
 * Turns the attributes of a border element into a Border. ReadBorder takes them all from the one
 * element, with the colour left to ReadColor and the style looked up in kStyles.
 */
#include "platform/lum/wml/properties/border.h"

#include "platform/lum/xml/element.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

// Art has no entry because ReadBorder gives it to a name that the table lacks. A line style added
// to BorderStyle but not here would therefore read as Art.
constexpr NameMap<BorderStyle> kStyles{
    {"nil", BorderStyle::Nil},
    {"none", BorderStyle::None},
    {"single", BorderStyle::Single},
    {"thick", BorderStyle::Thick},
    {"double", BorderStyle::Double},
    {"dotted", BorderStyle::Dotted},
    {"dashed", BorderStyle::Dashed},
    {"dotDash", BorderStyle::DotDash},
    {"dotDotDash", BorderStyle::DotDotDash},
    {"triple", BorderStyle::Triple},
    {"thinThickSmallGap", BorderStyle::ThinThickSmallGap},
    {"thickThinSmallGap", BorderStyle::ThickThinSmallGap},
    {"thinThickThinSmallGap", BorderStyle::ThinThickThinSmallGap},
    {"thinThickMediumGap", BorderStyle::ThinThickMediumGap},
    {"thickThinMediumGap", BorderStyle::ThickThinMediumGap},
    {"thinThickThinMediumGap", BorderStyle::ThinThickThinMediumGap},
    {"thinThickLargeGap", BorderStyle::ThinThickLargeGap},
    {"thickThinLargeGap", BorderStyle::ThickThinLargeGap},
    {"thinThickThinLargeGap", BorderStyle::ThinThickThinLargeGap},
    {"wave", BorderStyle::Wave},
    {"doubleWave", BorderStyle::DoubleWave},
    {"dashSmallGap", BorderStyle::DashSmallGap},
    {"dashDotStroked", BorderStyle::DashDotStroked},
    {"threeDEmboss", BorderStyle::ThreeDEmboss},
    {"threeDEngrave", BorderStyle::ThreeDEngrave},
    {"outset", BorderStyle::Outset},
    {"inset", BorderStyle::Inset}};

}  // namespace

Border ReadBorder(const xml::Element& element) {
  // Size and space have different units: a line half a point wide, one point from the text, has a
  // size of 4 and a space of 1. The style has no value_or, so a missing attribute stays distinct
  // from both Nil and None.
  return {.size = element.Measure(w_sz, xml::Unit::EighthPoint),
          .space = element.Measure(w_space, xml::Unit::Point),
          .color = ReadColor(element, w_color),
          .style = element.Enum(w_val, kStyles, BorderStyle::Art)};
}

}  // namespace inlet::wml
