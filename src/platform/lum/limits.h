// The bounds on what one file can make an import do.
#pragma once

#include <cstddef>
#include <cstdint>

namespace inlet::lum::limits {

/// Also bounds every reader and converter that recurses over elements.
inline constexpr size_t kMaxElementDepth = 1024;

/// The same for all the parts together that are being read, one from within another.
inline constexpr size_t kMaxJointElementDepth = 2 * kMaxElementDepth;

/// The XML library searches a tag's attributes, the namespaces in scope and, in the end, a part's
/// names one by one.
inline constexpr int kMaxAttributes = 1024;
inline constexpr int kMaxNamespacesInScope = 1024;
inline constexpr int kMaxDistinctNames = 100'000;

/// A namespace's name is repeated in every piece of XML that is kept as text.
inline constexpr size_t kMaxNamespaceLength = 1024;

/// How deep a package may lie in other packages that import it.
inline constexpr int kMaxImportNesting = 8;

/// One import, with those nested in it, inflates at most base + factor * the size of its package.
inline constexpr uint64_t kInflationBase = uint64_t{128} << 20;
inline constexpr uint64_t kInflationFactor = 100;

/// What a nested import counts as, however small its package: it looks at the whole host document.
inline constexpr uint64_t kNestedImportCost = 64 << 10;

/// The most problems that are kept for the host to read.
inline constexpr size_t kMaxProblems = 100;

}  // namespace inlet::lum::limits
