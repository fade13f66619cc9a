// The smallest program that lets a person run the plug-in and see what arrived.
#pragma once

#include <iosfwd>

namespace inlet::cli {

/// Returns the exit status.
int RunDriver(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace inlet::cli
