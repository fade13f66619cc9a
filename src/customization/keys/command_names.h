// The names of the built-in commands, which key maps and allocated commands may give by id alone
// and which the host's key table wants by name.
#pragma once

#include <cstdint>

#include "platform/os/bstr.h"

namespace inlet {

/// On a hit `name` becomes a new string of the command's name; otherwise it stays as it was.
bool LookupCommandName(uint32_t id, Bstr& name);

}  // namespace inlet
