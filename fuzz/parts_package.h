// Makes a sound package around the parts of a fuzzer's input (see harness.h).
#pragma once

#include <string>
#include <string_view>

#include "platform/host/import.h"
#include "support/package.h"

namespace inlet::fuzz {

/// A part's relationship id is its name. Every part has the ids "image", "link" and "chunk".
std::string PackParts(std::string_view input);

/// The package of a graphics clipboard from the parts "drawing" (the content of a:graphic), "item"
/// and "itemProps"; or that of a legacy drawing object from "downrev" (the whole part) and
/// "drawing" (the content of its root). The drawing part has the ids "image" and "link".
std::string PackDrawingParts(std::string_view input, FormatId format);

}  // namespace inlet::fuzz
