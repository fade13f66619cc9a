#include "formatting/fonts/font_probe.h"

#include <dlfcn.h>

#include <optional>

#include "platform/os/font_database.h"

namespace inlet {
namespace {

struct FontLibrary {
  font_database::Open* open;
  font_database::Close* close;
  font_database::GetFamilies* getFamilies;
};

template <class Function>
Function* Find(void* library, const char* name) {
  return reinterpret_cast<Function*>(dlsym(library, name));
}

/// Found beside the filter's library. Qt's application cannot be unloaded safely, so the library
/// is never closed.
const FontLibrary* GetFontLibrary() {
  static const std::optional<FontLibrary> library = []() -> std::optional<FontLibrary> {
    void* handle = dlopen(font_database::kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle) return std::nullopt;
    const FontLibrary found{Find<font_database::Open>(handle, font_database::kOpen),
                            Find<font_database::Close>(handle, font_database::kClose),
                            Find<font_database::GetFamilies>(handle, font_database::kGetFamilies)};
    if (!found.open || !found.close || !found.getFamilies) return std::nullopt;
    return found;
  }();
  return library ? &*library : nullptr;
}

}  // namespace

FontProbe::FontProbe() {
  if (const FontLibrary* library = GetFontLibrary()) m_database = library->open();
}

FontProbe::~FontProbe() {
  if (m_database) GetFontLibrary()->close(m_database);
}

std::vector<WStr> FontProbe::GetFamilies(std::span<const uint8_t> data) const {
  std::vector<WStr> families;
  if (m_database) GetFontLibrary()->getFamilies(m_database, data, families);
  return families;
}

}  // namespace inlet
