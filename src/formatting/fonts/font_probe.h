// Asks the font database which families a font file holds.
#pragma once

#include <span>
#include <vector>

#include "platform/os/text.h"

namespace inlet {

/// Loads the font database's library when first needed, and keeps it for the life of the process.
/// While a probe lives no other can start; without the library a probe finds no families.
class FontProbe {
 public:
  FontProbe();
  ~FontProbe();
  FontProbe(const FontProbe&) = delete;
  FontProbe& operator=(const FontProbe&) = delete;

  /// None for data that is no font.
  std::vector<WStr> GetFamilies(std::span<const uint8_t> data) const;

 private:
  void* m_database = nullptr;
};

}  // namespace inlet
