// Calendar time as an OLE automation date.
#pragma once

#include <optional>

namespace inlet::lum {

/// Days since 30 December 1899, the time of day as the fraction. Absent for what is no date of the
/// years 100 to 9999.
std::optional<double> _XDateFromTm(int year, int month, int day, int hour, int minute, int second);

}  // namespace inlet::lum
