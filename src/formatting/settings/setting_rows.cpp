/*
 * Looks up the elements that a table names and sends their values to the sink in row order.
 */
#include "formatting/settings/setting_rows.h"

namespace inlet {

std::optional<int32_t> FindValue(const wml::SettingValues& values, xml::Token element) {
  const auto found = values.find(element);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

void SendRows(NTxSettingsSink& sink, const wml::SettingValues& values,
              std::span<const SettingRow> rows) {
  for (const auto& [element, property, rule] : rows) {
    const auto found = FindValue(values, element);
    if (!found && rule != SettingRule::InvertedOrOn) continue;
    // Under both inverting rules 0 becomes 1 and any other number becomes 0. An absent element
    // gets here only under InvertedOrOn, and sends 1.
    const int32_t value = rule == SettingRule::AsIs ? *found : found.value_or(0) == 0;
    sink.SetSetting(property.id, PropertyCodec<int32_t>::Encode(value));
  }
}

}  // namespace inlet
