/*
 * Reads w:clrSchemeMapping into a map from role to theme colour. kRoles pairs each attribute with
 * the role that it sets, and kColors pairs the written names with colours; ReadColorMapping walks
 * the first and looks up in the second.
 */
#include "platform/lum/wml/drawing/color_mapping.h"

#include "platform/lum/xml/element.h"

namespace inlet::wml {
namespace {

using enum xml::Token;
using enum dml::SchemeColorValue;

constexpr EnumMap<xml::Token, dml::SchemeColorValue> kRoles{
    {w_bg1, Background1},     {w_t1, Text1},
    {w_bg2, Background2},     {w_t2, Text2},
    {w_accent1, Accent1},     {w_accent2, Accent2},
    {w_accent3, Accent3},     {w_accent4, Accent4},
    {w_accent5, Accent5},     {w_accent6, Accent6},
    {w_hyperlink, Hyperlink}, {w_followedHyperlink, FollowedHyperlink}};

constexpr NameMap<dml::SchemeColorValue> kColors{
    {"dark1", Dark1},     {"light1", Light1},       {"dark2", Dark2},
    {"light2", Light2},   {"accent1", Accent1},     {"accent2", Accent2},
    {"accent3", Accent3}, {"accent4", Accent4},     {"accent5", Accent5},
    {"accent6", Accent6}, {"hyperlink", Hyperlink}, {"followedHyperlink", FollowedHyperlink}};

}  // namespace

ColorMapping ReadColorMapping(const xml::Element& element) {
  ColorMapping mapping;
  for (const auto& [attribute, role] : kRoles) {
    // w:bg1="light1" gives values[Background1] = Light1. A role whose attribute gives no known
    // colour gets no entry, not a default.
    if (const auto color = element.Enum(attribute, kColors)) mapping.values[role] = *color;
  }
  return mapping;
}

}  // namespace inlet::wml
