// Between the EMU of DrawingML and the twips of the host's layouts.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/os/saturate.h"

namespace inlet {

inline constexpr int32_t kEmuPerTwip = 635;

/// Rounds halves up, whatever the sign.
inline int32_t RoundHalfUp(double value) { return Saturate<int32_t>(std::floor(value + 0.5)); }

/// Truncates toward zero.
template <class Number>
int32_t EmuToTwips(Number emu) {
  return Saturate<int32_t>(emu / kEmuPerTwip);
}

inline double TwipsToEmu(double twips) { return twips * kEmuPerTwip; }

}  // namespace inlet
