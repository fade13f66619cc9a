// Text laid along the form of a shape, as WordArt and watermarks are.
#pragma once

#include <optional>

#include "platform/os/text.h"

namespace inlet::drawing {

struct TextPath {
  WStr text;
  WStr font;
  std::optional<double> size;  // points
  bool bold = false;
  bool italic = false;
  std::optional<bool> fitShape;  // the text is stretched to the shape
  std::optional<bool> fitPath;   // and along its path
  std::optional<bool> trim;

  bool operator==(const TextPath&) const = default;
};

}  // namespace inlet::drawing
