// Makes a sound package around the parts of a fuzzer's input (see harness.h).
#pragma once

#include <string>
#include <string_view>

#include "support/package.h"

namespace inlet::fuzz {

/// A part's relationship id is its name. Every part has the ids "image", "link" and "chunk".
std::string PackParts(std::string_view input);

}  // namespace inlet::fuzz
