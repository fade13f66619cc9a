/*
 * Converts the placement of a floating table into properties of its bag. One routine serves the
 * current and the former properties: the current ones go straight to the table's bag, and those
 * from before a tracked change go to a fresh bag that becomes its parent. A table with a position
 * gets its anchors written whether or not the source names them, and the test for a floating table
 * looks for just that property.
 */
#include "formatting/tables/table_position.h"

#include "formatting/properties/set_mapped.h"
#include "platform/host/properties/frame.h"
#include "platform/host/properties/table.h"

namespace inlet {
namespace {

using lum::NPropertyBagRef;

// The source has one anchor type for both directions while the host has two, hence a map for each.
constexpr EnumMap<wml::Anchor, table::HorizontalAnchor> kHorizontalAnchors{
    {wml::Anchor::Text, table::HorizontalAnchor::Text},
    {wml::Anchor::Margin, table::HorizontalAnchor::Margin},
    {wml::Anchor::Page, table::HorizontalAnchor::Page}};

constexpr EnumMap<wml::Anchor, table::VerticalAnchor> kVerticalAnchors{
    {wml::Anchor::Text, table::VerticalAnchor::Text},
    {wml::Anchor::Margin, table::VerticalAnchor::Margin},
    {wml::Anchor::Page, table::VerticalAnchor::Page}};

constexpr EnumMap<wml::XAlign, int32_t> kXAligns{{wml::XAlign::Left, table::kAlignLeft},
                                                 {wml::XAlign::Center, table::kAlignCenter},
                                                 {wml::XAlign::Right, table::kAlignRight},
                                                 {wml::XAlign::Inside, table::kAlignInside},
                                                 {wml::XAlign::Outside, table::kAlignOutside}};

// Vertical alignments use the frame's constants, though they end up in the table's kY.
constexpr EnumMap<wml::YAlign, int32_t> kYAligns{{wml::YAlign::Top, frame::kAlignTop},
                                                 {wml::YAlign::Center, frame::kAlignMiddle},
                                                 {wml::YAlign::Bottom, frame::kAlignBottom},
                                                 {wml::YAlign::Inside, frame::kAlignInsideEdge},
                                                 {wml::YAlign::Outside, frame::kAlignOutsideEdge}};

void ConvertPosition(const wml::TablePosition& source, NPropertyBagRef& bag) {
  bag.SetIfPresent(table::kLeftFromText, source.leftFromText);
  bag.SetIfPresent(table::kRightFromText, source.rightFromText);
  bag.SetIfPresent(table::kTopFromText, source.topFromText);
  bag.SetIfPresent(table::kBottomFromText, source.bottomFromText);

  // A missing anchor counts as Text. The default also means that a position without anchors still
  // writes kAnchors, on which IsFloatingTable depends.
  const wml::Anchor horizontal = source.horizontalAnchor.value_or(wml::Anchor::Text);
  const wml::Anchor vertical = source.verticalAnchor.value_or(wml::Anchor::Text);
  // The result of each lookup is dereferenced, so an anchor added to the enum needs an entry in
  // both maps.
  bag.Set(table::kAnchors, table::PackAnchors(*Lookup(kHorizontalAnchors, horizontal),
                                              *Lookup(kVerticalAnchors, vertical)));

  // An alignment wins over a position.
  bag.SetIfPresent(table::kX, source.x);
  // Position and alignment share one property, so the order of the two writes decides: x = 720
  // with xAlign Center leaves kAlignCenter in kX. With the lines swapped, 720 would win.
  SetMapped(bag, table::kX, kXAligns, source.xAlign);
  bag.SetIfPresent(table::kY, source.y);
  SetMapped(bag, table::kY, kYAligns, source.yAlign);
}

void ConvertFloatingPart(const wml::TablePr& source, NPropertyBagRef& bag) {
  if (source.position) ConvertPosition(*source.position, bag);
  bag.SetIfPresent(table::kMayOverlap, source.mayOverlap);
}

}  // namespace

void ConvertTablePositionProperties(const wml::TablePr& source, NPropertyBagRef& tableBag) {
  ConvertFloatingPart(source, tableBag);
  if (!source.change) return;
  // The former properties start from the default template and not from the current bag, so a
  // current value cannot pass for a former one.
  NPropertyBagRef formerBag(GetDefaultTableTemplate());
  ConvertFloatingPart(source.change->former, formerBag);
  tableBag.SetParentBag(formerBag);
}

// Each of a floating table's other properties comes with its anchors.
bool IsFloatingTable(const NPropertyBagRef& tableBag) { return tableBag.Has(table::kAnchors); }

}  // namespace inlet
