// Forgiving readers of the text of an attribute or a custom property. None of them fails: what
// cannot be read is false or zero.
#pragma once

#include <cstdint>

#include "platform/os/text.h"

namespace inlet {

/// True for exactly "true", "True", "on", "1" and "t".
bool ParseOnOff(WStrView text);

/// Reads the decimal integer after any white space and ignores what follows it.
int32_t ParseInt(WStrView text);

/// Commas count as thousands separators, wherever they stand.
double ParseDouble(WStrView text);

/// An ISO 8601 time as an OLE automation date. The clock time is taken as written, in whole
/// seconds, whatever its time zone.
double ParseXsdDateTime(WStrView text);

}  // namespace inlet
