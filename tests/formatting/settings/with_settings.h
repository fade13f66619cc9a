// Documents of one paragraph that have a settings part.
#pragma once

#include "support/import.h"
#include "support/json_matcher.h"

namespace inlet::test {

inline constexpr const char* kSettingsPart = "word/settings.xml";

inline Package WithSettings(std::string_view settings) {
  return Package(Para("a")).Part("settings", settings);
}

inline Imported ImportSettings(std::string_view settings) { return Import(WithSettings(settings)); }

}  // namespace inlet::test
