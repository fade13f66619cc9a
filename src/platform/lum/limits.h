// The bounds on what one file can make an import do.
#pragma once

#include <cstddef>
#include <cstdint>

namespace inlet::lum::limits {

/// Also bounds every reader and converter that recurses over elements.
inline constexpr size_t kMaxElementDepth = 1024;

/// How deep a package may lie in other packages that import it.
inline constexpr int kMaxImportNesting = 8;

/// One import, with those nested in it, inflates at most base + factor * the size of its package.
inline constexpr uint64_t kInflationBase = uint64_t{128} << 20;
inline constexpr uint64_t kInflationFactor = 100;

/// The most problems that are kept for the host to read.
inline constexpr size_t kMaxProblems = 100;

}  // namespace inlet::lum::limits
