// What the font database exports. It is a library of its own, loaded when a document first
// embeds a font: Qt's GUI module, which it needs, brings many libraries that no other import uses.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/os/text.h"

namespace inlet::font_database {

inline constexpr char kLibrary[] = "libinlet_fonts.so";

/// The database needs an application object. Where the process has none, an open database keeps
/// one that uses no display until it is closed, so only one database is open at a time.
using Open = void*();
using Close = void(void* database);
/// None for data that is no font.
using GetFamilies = void(const void* database, std::span<const uint8_t> data,
                         std::vector<WStr>& families);

inline constexpr char kOpen[] = "inlet_open_font_database";
inline constexpr char kClose[] = "inlet_close_font_database";
inline constexpr char kGetFamilies[] = "inlet_get_font_families";

}  // namespace inlet::font_database
