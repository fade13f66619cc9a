// The colours that the file format knows by name.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace inlet::drawing {

struct NamedColor {
  std::string_view name;
  uint32_t rgb;  // 0xRRGGBB
};

/// In alphabetical order. Many colours have several names.
std::span<const NamedColor> PresetColors();

/// The colours are fixed, so that a document looks the same on every machine.
std::span<const NamedColor> SystemColors();

}  // namespace inlet::drawing
