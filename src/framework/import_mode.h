// What the host wants of an import: a new document, one of the inserts, or only formatting.
#pragma once

#include "platform/host/import.h"

namespace inlet {

class NTxImportMode {
 public:
  explicit NTxImportMode(INTxImportTarget& target);

  bool IsOpenMode() const { return Class() == mode::kOpen; }
  bool IsModeClass01() const { return Class() == mode::kInsert; }
  bool IsModeClass02() const { return Class() == mode::kContentOnly; }
  bool IsModeClass04() const { return Class() == mode::kManagedInsert; }
  bool IsModeClass08() const { return Class() == mode::kCellInsert; }
  bool IsModeClass01Or04() const { return IsModeClass01() || IsModeClass04(); }
  /// Any class that puts content into an existing document.
  bool IsInsert() const { return IsModeClass01Or04() || IsModeClass08(); }

  bool IsModeClass08WithFlag20000() const { return IsModeClass08() && HasFlag(mode::kCellShapes); }
  bool IsModeClass01WithTargetValue() const { return IsModeClass01() && m_target.GetTargetShape(); }
  bool IsHostManagedInsert() const { return IsModeClass04() && m_target.GetTargetShape(); }

  /// `flag` is one of those in `mode`.
  bool HasFlag(uint32_t flag) const { return (m_word & flag) != 0; }
  bool HasOnlyFlag(uint32_t flag) const { return (m_word & ~mode::kClassMask) == flag; }

 private:
  uint32_t Class() const { return m_word & mode::kClassMask; }

  INTxImportTarget& m_target;
  uint32_t m_word = mode::kOpen;
};

}  // namespace inlet
