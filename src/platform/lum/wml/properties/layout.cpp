/*
 * Maps attribute values to the enums that several kinds of element share, with one name table for
 * each enum and one thin reader for each table. The readers keep no state and give no fallback, so
 * the choice of a default is left to the caller.
 */
#include "platform/lum/wml/properties/layout.h"

#include "platform/lum/xml/element.h"

namespace inlet::wml {
namespace {

constexpr NameMap<HeightRule> kHeightRules{
    {"auto", HeightRule::Auto}, {"exact", HeightRule::Exact}, {"atLeast", HeightRule::AtLeast}};

constexpr NameMap<Anchor> kAnchors{
    {"text", Anchor::Text}, {"margin", Anchor::Margin}, {"page", Anchor::Page}};

constexpr NameMap<XAlign> kXAligns{{"left", XAlign::Left},
                                   {"center", XAlign::Center},
                                   {"right", XAlign::Right},
                                   {"inside", XAlign::Inside},
                                   {"outside", XAlign::Outside}};

// "inline" is a name for the vertical axis alone; the table of horizontal alignments has no such
// entry.
constexpr NameMap<YAlign> kYAligns{{"inline", YAlign::Inline}, {"top", YAlign::Top},
                                   {"center", YAlign::Center}, {"bottom", YAlign::Bottom},
                                   {"inside", YAlign::Inside}, {"outside", YAlign::Outside}};

// Each direction has a Transitional and a Strict name.
constexpr NameMap<TextDirection> kTextDirections{
    {"lrTb", TextDirection::LrTb},   {"tb", TextDirection::LrTb},
    {"tbRl", TextDirection::TbRl},   {"rl", TextDirection::TbRl},
    {"btLr", TextDirection::BtLr},   {"lr", TextDirection::BtLr},
    {"lrTbV", TextDirection::LrTbV}, {"tbV", TextDirection::LrTbV},
    {"tbRlV", TextDirection::TbRlV}, {"rlV", TextDirection::TbRlV},
    {"tbLrV", TextDirection::TbLrV}, {"lrV", TextDirection::TbLrV}};

}  // namespace

std::optional<HeightRule> ReadHeightRule(const xml::Element& element) {
  return element.Enum(xml::Token::w_hRule, kHeightRules);
}

// The caller names the attribute because one element can hold an anchor for each axis:
// ReadFrameProperty calls this once with w_hAnchor and once with w_vAnchor.
std::optional<Anchor> ReadAnchor(const xml::Element& element, xml::Token attribute) {
  return element.Enum(attribute, kAnchors);
}

std::optional<XAlign> ReadXAlign(const xml::Element& element, xml::Token attribute) {
  return element.Enum(attribute, kXAligns);
}

std::optional<YAlign> ReadYAlign(const xml::Element& element, xml::Token attribute) {
  return element.Enum(attribute, kYAligns);
}

// The short names don't pair up by their letters: "lr" gives BtLr, but "lrV" gives TbLrV.
std::optional<TextDirection> ReadTextDirection(const xml::Element& element) {
  return element.Enum(xml::Token::w_val, kTextDirections);
}

}  // namespace inlet::wml
