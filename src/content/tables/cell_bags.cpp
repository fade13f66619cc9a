/*
 * Builds the bag of a row's next cell, reusing that of an equal cell where it can. Build puts all
 * that the bag depends on into a key, tries the last cell of the same column, then the kept bags,
 * and converts only when both fail.
 */
#include "content/tables/cell_bags.h"

#include "platform/host/properties/cell.h"

namespace inlet {

lum::NPropertyBagRef CellBags::Build(NDxDocument& document, NTxTableRecord& open,
                                     const wml::WmlTableCell& cell,
                                     const NTxTableStyleContext* style) {
  GridPlace& place = open.gridPlace;
  const size_t column = place.column;
  Key key{cell.properties.get(),
          GetCellGridWidths(*cell.properties, place),
          open.place,
          style ? style->Entry() : nullptr,
          style ? style->FormerEntry() : nullptr,
          style ? style->Flags() : CnfFlags{0}};
  // Follows the key, whose widths are read from the old place, and precedes each return, so that
  // the next cell starts right however this bag is found. From column 2 a gridSpan of 3 leads to
  // column 5.
  place.column += cell.properties->gridSpan;
  place.formerColumn += FormerOf(*cell.properties).gridSpan;

  const auto convert = [&] {
    lum::NPropertyBagRef bag(GetDefaultCellTemplate());
    ConvertCellProperties(document, *key.properties, key.widths, bag);
    ApplyTableStyleToCellBag(document, key.place, bag);
    return bag;
  };
  if (!CanComeAgain(cell.properties)) return convert();
  // A middle row gives 0, a first row 1, a last row 2 and an only row 3. Column 5 of a last row
  // thus uses entry 5 * 4 + 2 = 22.
  const size_t rowPlace = open.place.isFirstRow | open.place.isLastRow << 1;
  std::optional<Recent>* recent =
      column < kRecentColumns ? &m_recent[column * kRowPlaces + rowPlace] : nullptr;
  if (recent && *recent && (*recent)->key == key) return (*recent)->kept.value;
  lum::NPropertyBagRef bag = m_bags.ConvertOnce(cell.properties, key, convert);
  if (recent) *recent = Recent{key, {cell.properties, bag}};
  return bag;
}

size_t CellBags::KeyHash::operator()(const Key& key) const noexcept {
  const std::hash<const void*> hash;
  const auto& [isFirstRow, isLastRow, isFirstCell, isLastCell] = key.place;
  const size_t place = isFirstRow | isLastRow << 1 | isFirstCell << 2 | isLastCell << 3;
  const auto& [present, former] = key.widths;
  size_t mixed = MixHash(hash(key.properties), static_cast<uint32_t>(present));
  // A former width of 0 mixes in 2^32 and an absent one 0, which keeps the two apart.
  mixed = MixHash(mixed, former ? static_cast<uint32_t>(*former) + (size_t{1} << 32) : 0);
  mixed = MixHash(mixed, place | size_t{key.regions} << 4);
  return MixHash(MixHash(mixed, hash(key.style)), hash(key.formerStyle));
}

}  // namespace inlet
