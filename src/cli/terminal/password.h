// Gets a password from a file, standard input or the keyboard, leaving no copy of it behind.
#pragma once

#include <ostream>
#include <string>

#include "platform/os/hresult.h"
#include "platform/os/secret.h"

namespace inlet::cli {

inline constexpr std::string_view kStandardInput = "-";

/// Reads the first line of a UTF-8 file. A terminal is prompted, and does not echo. Gives
/// `kCancelled` for Ctrl-C at the prompt, and E_ACCESSDENIED when there is no such line.
HRESULT ReadPassword(const std::string& file, std::ostream& prompt, Password& password);

}  // namespace inlet::cli
