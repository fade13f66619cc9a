// Documents name a language by its tag, the host by its Windows language code.
#pragma once

#include <cstdint>

#include "platform/os/text.h"

namespace inlet {

/// Only the first word counts, in any case. A tag that is not known gives Simplified Chinese.
int32_t LanguageTagToLcid(WStrView tag);

/// The same for a tag in UTF-8, without allocating for a well-formed one.
int32_t LanguageTagToLcid(std::string_view tag);

}  // namespace inlet
