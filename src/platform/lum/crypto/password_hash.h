// Checks a password against the hash that a document's settings keep of it.
#pragma once

#include <cstdint>

#include "platform/os/text.h"

namespace inlet::lum {

inline constexpr WStrView kSha1Name = u"sha1";
inline constexpr WStrView kSha512Name = u"sha512";

/// Salt and hash are in Base64. Another algorithm than the two above never matches, nor does a
/// spin count above `kMaxSpinCount`.
bool VerifyHash_OOXML_LPCWSTR(const char16_t* password, WStrView algorithm, uint32_t spinCount,
                              WStrView salt, WStrView hash) noexcept;

}  // namespace inlet::lum
