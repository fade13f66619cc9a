#include "formatting/fonts/font_probe.h"

#include <optional>

#include "platform/os/font_database.h"
#include "platform/os/own_library.h"

namespace inlet {
namespace {

struct FontLibrary {
  font_database::Open* open;
  font_database::Close* close;
  font_database::GetFamilies* getFamilies;
};

const FontLibrary* GetFontLibrary() {
  static const std::optional<FontLibrary> library = []() -> std::optional<FontLibrary> {
    void* handle = OpenOwnLibrary(font_database::kLibrary);
    if (!handle) return std::nullopt;
    const FontLibrary found{
        FindOwnFunction<font_database::Open>(handle, font_database::kOpen),
        FindOwnFunction<font_database::Close>(handle, font_database::kClose),
        FindOwnFunction<font_database::GetFamilies>(handle, font_database::kGetFamilies)};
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
