// Brackets an import, so that the packages nested in it share its limits.
#pragma once

#include <cstdint>

#include "platform/lum/limits.h"

namespace inlet::lum {

/// How many more bytes may be inflated. Once overdrawn it stays so.
class InflationBudget {
 public:
  explicit InflationBudget(uint64_t packageSize)
      : m_left(limits::kInflationBase + limits::kInflationFactor * packageSize) {}

  bool Spend(uint64_t bytes) {
    m_isOverdrawn = m_isOverdrawn || bytes > m_left;
    if (!m_isOverdrawn) m_left -= bytes;
    return !m_isOverdrawn;
  }

 private:
  uint64_t m_left;
  bool m_isOverdrawn = false;
};

/// One server serves the process, as imports run one at a time. Packages also work outside it,
/// each within limits of its own.
class OpenXmlServer {
 public:
  enum class Verdict { Allowed, TooLarge, TooDeep, AlreadyRefused };

  /// Calls nest: an import that starts inside another is part of it.
  static void Startup();
  static void Shutdown();

  /// Whether a read of the running import, or of one nested in it, was refused.
  static bool HasPassedLimit();

  /// Decides on inflating `bytes` more from a package with the budget `own`. The first package
  /// that an import reads sets the budget for all of it.
  static Verdict Admit(uint64_t bytes, InflationBudget& own);
};

}  // namespace inlet::lum
