// Tells code that manages memory itself when it had better let a sanitizer see what it does.
#pragma once

namespace inlet {

#if defined(__has_feature)
inline constexpr bool kIsSanitized =
    __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);
#else
inline constexpr bool kIsSanitized = false;
#endif

}  // namespace inlet
