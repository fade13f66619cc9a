// The forms in which the host takes the widths of tables and cells.
#pragma once

#include "platform/host/properties/table.h"
#include "platform/lum/wml/table/table_pr.h"

namespace inlet {

constexpr WidthValue ToWidthValue(const wml::TableWidth& width) {
  return ToWidthValue(width.amount) |
         (width.type == wml::WidthType::Percent ? kWidthIsPercent : 0) |
         (width.type == wml::WidthType::Auto ? kWidthIsAuto : 0);
}

inline void SetWidth(lum::NPropertyBagRef& bag, const Property<WidthValue>& property,
                     const std::optional<wml::TableWidth>& width) {
  if (width) bag.Set(property, ToWidthValue(*width));
}

/// For a margin or an indent, which the host only knows in twips.
inline void SetTwips(lum::NPropertyBagRef& bag, const Property<int32_t>& property,
                     const std::optional<wml::TableWidth>& width) {
  if (width) bag.Set(property, width->type == wml::WidthType::Dxa ? width->amount : 0);
}

}  // namespace inlet
