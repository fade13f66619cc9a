// Converts the place of a floating table.
#pragma once

#include "platform/lum/wml/table/table_pr.h"
#include "values/property_bag.h"

namespace inlet {

/// Writes to a bag of the table template; nothing for a table that stays in the text.
void ConvertTablePositionProperties(const wml::TablePr& source, lum::NPropertyBagRef& tableBag);

bool IsFloatingTable(const lum::NPropertyBagRef& tableBag);

}  // namespace inlet
