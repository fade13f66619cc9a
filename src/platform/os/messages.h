// The messages of a thread's queue, and the kinds by which a wait asks for them.
#pragma once

#include <cstdint>

namespace inlet {

struct MSG {
  uint32_t message = 0;
  uintptr_t wParam = 0;
  intptr_t lParam = 0;

  bool operator==(const MSG&) const = default;
};

/// Both ends belong to it.
struct MessageRange {
  uint32_t first;
  uint32_t last = first;

  constexpr bool Contains(uint32_t message) const { return message >= first && message <= last; }
};

inline constexpr uint32_t WM_NCMOUSEMOVE = 0xA0;
inline constexpr uint32_t WM_NCLBUTTONDOWN = 0xA1;
inline constexpr uint32_t WM_NCRBUTTONDOWN = 0xA4;
inline constexpr uint32_t WM_NCMBUTTONDOWN = 0xA7;
inline constexpr uint32_t WM_NCXBUTTONDBLCLK = 0xAD;
inline constexpr uint32_t WM_KEYDOWN = 0x100;
inline constexpr uint32_t WM_KEYUP = 0x101;
inline constexpr uint32_t WM_SYSKEYDOWN = 0x104;
inline constexpr uint32_t WM_KEYLAST = 0x109;
inline constexpr uint32_t WM_MOUSEMOVE = 0x200;
inline constexpr uint32_t WM_LBUTTONDOWN = 0x201;
inline constexpr uint32_t WM_RBUTTONDOWN = 0x204;
inline constexpr uint32_t WM_MBUTTONDOWN = 0x207;
inline constexpr uint32_t WM_MOUSEWHEEL = 0x20A;
inline constexpr uint32_t WM_MOUSELAST = 0x20E;
inline constexpr uint32_t WM_APP = 0x8000;

inline constexpr MessageRange kKeyMessages{WM_KEYDOWN, WM_KEYLAST};
inline constexpr MessageRange kMouseMessages{WM_MOUSEMOVE, WM_MOUSELAST};
inline constexpr MessageRange kAllMessages{0, UINT32_MAX};

inline constexpr uintptr_t VK_ESCAPE = 27;

/// A set of the kinds below.
using WakeMask = uint32_t;
inline constexpr WakeMask QS_KEY = 0x1;
inline constexpr WakeMask QS_MOUSEMOVE = 0x2;
inline constexpr WakeMask QS_MOUSEBUTTON = 0x4;
inline constexpr WakeMask QS_POSTMESSAGE = 0x8;  // whatever is of no other kind
inline constexpr WakeMask QS_RAWINPUT = 0x400;

}  // namespace inlet
