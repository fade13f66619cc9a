// Text in the code pages of older files, such as the source of macros.
#pragma once

#include <cstdint>

#include "platform/os/little_endian.h"
#include "platform/os/text.h"

namespace inlet {

namespace code_page {
inline constexpr uint32_t kAnsi = 0;  // this system's own, which is Windows-1252
inline constexpr uint32_t kWindowsLatin = 1252;
inline constexpr uint32_t kMacintosh = 10000;
inline constexpr uint32_t kUtf8 = 65001;
}  // namespace code_page

/// Bytes that the code page does not map become U+FFFD. An unknown code page gives empty text.
WStr MultiByteToWideChar(uint32_t codePage, ByteView bytes);

}  // namespace inlet
