/*
 * Decides whether two property bags amount to the same formatting. The ids set in one bag are
 * compared with the other bag's values, which may also come from that bag's style chain. Identical
 * words are equal at once; otherwise a comparator chosen by property id decides, or else the kind
 * of value does. The block and object comparisons are shared with other code.
 */
#include "formatting/styles/sheet/bag_comparison.h"

#include <algorithm>
#include <vector>

#include "drawing/convert/host_color.h"
#include "platform/host/properties/paragraph.h"
#include "platform/host/properties/run.h"
#include "platform/lum/comparable.h"
#include "platform/os/enum_map.h"

namespace inlet {
namespace {

/// Called only for two values that differ as words.
using Comparator = bool (*)(PropertyValue a, PropertyValue b);

// A zero on either side counts as equal to anything, so only two borders that are both present are
// compared by content. Colors and effects follow the same rule.
bool AreBordersEqual(PropertyValue a, PropertyValue b) { return !a || !b || AreBlocksEqual(a, b); }

bool AreColorsEqual(PropertyValue a, PropertyValue b) {
  using Color = PropertyCodec<ColorRecord>;
  return !a || !b || AreHostColorsEqual(Color::Decode(a), Color::Decode(b));
}

bool AreEffectsEqual(PropertyValue a, PropertyValue b) { return !a || !b || AreObjectsEqual(a, b); }

// Reduces both ways of storing a leader to one character. Kind 1 and a literal `.` agree, kinds 3
// and 4 both give `_`, and a kind of 6 or more gives a space, as kind 0 does.
char16_t GetLeaderCharacter(const TabRecord& stop) {
  constexpr WStrView kLeadersByKind = u" .-__\u00B7";
  if (stop.leaderIsCharacter) return static_cast<char16_t>(stop.leader);
  const auto kind = static_cast<uint32_t>(stop.leader);
  return kind < kLeadersByKind.size() ? kLeadersByKind[kind] : u' ';
}

bool AreTabStopsEqual(TabRecord a, TabRecord b) {
  // What is stored as leader is ignored when neither stop has one.
  return a.alignment == b.alignment && a.hasLeader == b.hasLeader &&
         (!a.hasLeader || GetLeaderCharacter(a) == GetLeaderCharacter(b));
}

bool AreTabTablesEqual(PropertyValue first, PropertyValue second) {
  const TabTable* a = PropertyCodec<TabTable>::Decode(first);
  const TabTable* b = PropertyCodec<TabTable>::Decode(second);
  // Unlike a border, a missing table never equals a present one.
  if (!a || !b || a->zero != b->zero || a->count != b->count) return false;
  // Stops are compared pairwise by place, and the capacity bounds the loop even if the count is
  // larger.
  for (int i = 0; i < a->count && i < TabTable::kCapacity; ++i) {
    if (a->positions[i] != b->positions[i]) return false;
    if (!AreTabStopsEqual(a->stops[i], b->stops[i])) return false;
  }
  return true;
}

constexpr EnumMap<PropertyId, Comparator> kParagraphComparators{
    {paragraph::kTabs.id, AreTabTablesEqual},
    {paragraph::kTopBorder.id, AreBordersEqual},
    {paragraph::kBottomBorder.id, AreBordersEqual},
    {paragraph::kLeftBorder.id, AreBordersEqual},
    {paragraph::kRightBorder.id, AreBordersEqual},
    {paragraph::kBetweenBorder.id, AreBordersEqual}};

constexpr EnumMap<PropertyId, Comparator> kRunComparators{
    {run::kColor.id, AreColorsEqual},         {run::kUnderlineColor.id, AreColorsEqual},
    {run::kEmphasisColor.id, AreColorsEqual}, {run::kBorderColor.id, AreColorsEqual},
    {run::kHighlight.id, AreColorsEqual},     {run::kShadingColor.id, AreColorsEqual},
    {run::kShadingFill.id, AreColorsEqual},   {run::kGlowEffect.id, AreEffectsEqual},
    {run::kShape3D.id, AreEffectsEqual},      {run::kReflectionEffect.id, AreEffectsEqual},
    {run::kShadowEffect.id, AreEffectsEqual}, {run::kTextOutline.id, AreEffectsEqual},
    {run::kTextFill.id, AreEffectsEqual}};

bool ComparePropertyValues(PropertyValue a, PropertyValue b, PropertyId id, BagKind kind) {
  if (a == b) return true;
  const auto comparator =
      kind == BagKind::Run ? Lookup(kRunComparators, id) : Lookup(kParagraphComparators, id);
  if (comparator) return (*comparator)(a, b);
  switch (KindOf(id)) {
    case ValueKind::Block: return AreBlocksEqual(a, b);
    case ValueKind::Interface: return AreObjectsEqual(a, b);
    // Any other kind holds its value in the word itself, and the words are already known to
    // differ.
    default: return false;
  }
}

std::vector<PropertyId> ListPresentPropertyIds(const lum::NPropertyBagRef& bag) {
  std::vector<PropertyId> ids;
  bag.ForEachProperty([&](PropertyId id, PropertyValue) { ids.push_back(id); });
  return ids;
}

bool AgreesIn(const std::vector<PropertyId>& ids, const lum::NPropertyBagRef& driving,
              const lum::NPropertyBagRef& other, BagKind kind) {
  return std::ranges::all_of(ids, [&](PropertyId id) {
    // The reference to the style is left out: two bags may name different styles and still agree
    // in what results.
    return id == lum::kBagStyle.id ||
           ComparePropertyValues(*driving.FindPropertyValue(id),
                                 other.GetPropertyWithStyleChain(id), id, kind);
  });
}

}  // namespace

bool AreBlocksEqual(PropertyValue a, PropertyValue b) {
  using Bytes = PropertyCodec<std::byte[]>;
  // Two nulls are not equal here, so callers for whom they are must test that first.
  return a && b && std::ranges::equal(Bytes::Decode(a), Bytes::Decode(b));
}

bool AreObjectsEqual(PropertyValue a, PropertyValue b) {
  if (a == b) return true;
  using Object = PropertyCodec<ComPtr<IUnknown>>;
  const auto comparable = Query<lum::ILumUnknownDtdCompare>(Object::Decode(a));
  // An object without the comparison interface equals only itself.
  return comparable && comparable->Compare(Object::Decode(b));
}

bool ArePropertyBagsEqual(const lum::NPropertyBagRef& a, const lum::NPropertyBagRef& b,
                          BagKind kind) {
  if (a.Bag() == b.Bag()) return true;
  const std::vector<PropertyId> idsOfA = ListPresentPropertyIds(a);
  const std::vector<PropertyId> idsOfB = ListPresentPropertyIds(b);
  // The bag with more entries drives, and `a` does on a tie: with 3 ids against 2, the 3 are
  // checked.
  return idsOfA.size() >= idsOfB.size() ? AgreesIn(idsOfA, a, b, kind)
                                        : AgreesIn(idsOfB, b, a, kind);
}

}  // namespace inlet
