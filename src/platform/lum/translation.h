// The texts that the user sees, in the user's language.
#pragma once

#include "platform/os/text.h"

namespace inlet::vey {

/// Looks `key` up in the translations that the host process has installed for `context`; without
/// one the source text stands. The result lives as long as the library.
const WStr& nCachedTr(const char* context, const char* sourceText, const char* key);

}  // namespace inlet::vey
