// Converts a VML length to twips, EMU or 16.16 fixed point. A conversion that has no rule for the
// length's unit gives nothing. Callers truncate the results.
#pragma once

#include <optional>

#include "platform/lum/munit.h"

namespace inlet {

constexpr bool HasLengthValue(lum::MUnit length) { return length.unit != lum::LengthUnit::None; }
constexpr bool IsUnitlessZero(lum::MUnit length) {
  return !HasLengthValue(length) && length.value == 0;
}

std::optional<double> LengthToTwips(lum::MUnit length);
/// Zero is zero in any unit.
std::optional<double> LengthToEmu(lum::MUnit length);
std::optional<int32_t> LengthToFixed(lum::MUnit length);

double ScreenPixelsToTwips(double pixels);
double LogicalPixelsToTwips(double pixels);
double LogicalPixelsToEmu(double pixels);

/// Halves round up.
int32_t RoundToInt(double value);
int32_t ToFixed1616(double value);
int32_t PercentToFixed1616(double percent);

}  // namespace inlet
