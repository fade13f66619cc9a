// Makes a sound package around the parts of a fuzzer's input (see harness.h).
#pragma once

#include <string>
#include <string_view>

#include "platform/host/import.h"
#include "support/package.h"

namespace inlet::fuzz {

/// A part's relationship id is its name. Every part has the ids "image", "link" and "chunk", and
/// every part that names relationships the ids of the objects, controls, charts, diagrams and ink
/// among the parts. An XML part holds what its root holds, or the root element itself with its
/// attributes; a part of binary records ("activeXBinary", "oleObject", "toolbars", "vbaProject")
/// holds its bytes as they are.
std::string PackParts(std::string_view input);

/// The package of a graphics clipboard from the parts "drawing" (the content of a:graphic), "item"
/// and "itemProps"; or that of a legacy drawing object from "downrev" (the whole part) and
/// "drawing" (the content of its root). The drawing part has the ids "image" and "link", and those
/// of the charts, diagrams and ink among the parts.
std::string PackDrawingParts(std::string_view input, FormatId format);

}  // namespace inlet::fuzz
