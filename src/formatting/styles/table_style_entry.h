// The converted formatting of one table style, region by region.
#pragma once

#include <array>
#include <memory>

#include "platform/lum/wml/styles/table_region.h"
#include "values/property_bag.h"

namespace inlet {

struct NTxTabList;

namespace wml {
struct TableBorders;
}

/// Whatever the region does not format is null.
struct NTxTableStyleBagSet {
  lum::NPropertyBagRef rowBag;
  lum::NPropertyBagRef cellBag;
  lum::NPropertyBagRef paragraphBag;
  lum::NPropertyBagRef runBag;
  std::shared_ptr<const NTxTabList> tabs;
};

/// `basedOn` and `borders` point into the parsed part.
struct NTxTableStyleEntry {
  WStrView basedOn;
  const wml::TableBorders* borders = nullptr;
  std::array<NTxTableStyleBagSet, wml::kTableRegionCount> regions;

  const NTxTableStyleBagSet& operator[](wml::TableRegion region) const {
    return regions[static_cast<size_t>(region)];
  }
  NTxTableStyleBagSet& operator[](wml::TableRegion region) {
    return regions[static_cast<size_t>(region)];
  }
};

}  // namespace inlet
