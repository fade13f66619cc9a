// The tables by which the elements that hold one value become settings of the host.
#pragma once

#include <span>

#include "formatting/settings/settings_sink.h"
#include "platform/lum/wml/settings/settings.h"

namespace inlet {

enum class SettingRule {
  AsIs,
  Inverted,
  /// The only rule by which an absent element sends something: on.
  InvertedOrOn,
};

struct SettingRow {
  xml::Token element;
  PropertyInfo property;
  SettingRule rule = SettingRule::AsIs;
};

std::optional<int32_t> FindValue(const wml::SettingValues& values, xml::Token element);

void SendRows(NTxSettingsSink& sink, const wml::SettingValues& values,
              std::span<const SettingRow> rows);

}  // namespace inlet
