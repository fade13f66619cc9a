/*
 * Keeps one process-wide list of font families behind a mutex and looks names up in it.
 */
#include "platform/lum/system_fonts.h"

#include <mutex>

namespace inlet::lum {
namespace {

struct SystemFonts {
  std::mutex mutex;
  std::vector<WStr> families;
};

// Built at the first call, so it is ready even for callers that run during static initialization.
SystemFonts& GetSystemFonts() {
  static SystemFonts fonts;
  return fonts;
}

}  // namespace

void SetSystemFontFamilies(std::vector<WStr> families) {
  SystemFonts& fonts = GetSystemFonts();
  const std::scoped_lock lock(fonts.mutex);
  fonts.families = std::move(families);
}

// Returns a copy in the list's own spelling, since SetSystemFontFamilies may replace the list once
// the lock is gone.
std::optional<WStr> NFT_GetSysFamily(WStrView name) {
  SystemFonts& fonts = GetSystemFonts();
  const std::scoped_lock lock(fonts.mutex);
  for (const WStr& family : fonts.families) {
    if (EqualsIgnoringCase(family, name)) return family;
  }
  return std::nullopt;
}

}  // namespace inlet::lum
