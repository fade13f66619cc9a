// Which table style, and which of its regions, format the row or cell that is being imported.
#pragma once

#include <cstdint>

#include "platform/host/text.h"
#include "platform/lum/wml/styles/table_region.h"

namespace inlet {

class NDxDocument;
struct NTxTableStyleEntry;

/// The regions that a row or a cell says it belongs to: bit n stands for `TableRegion` n.
using CnfFlags = uint16_t;

constexpr CnfFlags CnfFlagOf(wml::TableRegion region) { return 1U << static_cast<int>(region); }

/// While it lives, it is the innermost context of the story in which it was made. It has no effect
/// when pasting or capturing, where no table style is applied.
class NTxTableStyleContext {
 public:
  /// `formerStyleId` is the table's style before a tracked change. Either id may be empty.
  NTxTableStyleContext(NDxDocument& document, WStrView styleId, WStrView formerStyleId,
                       CnfFlags flags);
  NTxTableStyleContext(const NTxTableStyleContext&) = delete;
  NTxTableStyleContext& operator=(const NTxTableStyleContext&) = delete;
  ~NTxTableStyleContext();

  CnfFlags Flags() const { return m_flags; }
  /// Each is null when the document has no such table style.
  const NTxTableStyleEntry* Entry() const { return m_entry; }
  const NTxTableStyleEntry* FormerEntry() const { return m_formerEntry; }
  /// The former style if the table names one, else the present one.
  const NTxTableStyleEntry* FormerTextEntry() const {
    return m_hasFormerStyle ? m_formerEntry : m_entry;
  }

 private:
  const NTxTableStyleContext** m_innermost = nullptr;
  const NTxTableStyleContext* m_outer = nullptr;
  const NTxTableStyleEntry* m_entry = nullptr;
  const NTxTableStyleEntry* m_formerEntry = nullptr;
  bool m_hasFormerStyle = false;
  CnfFlags m_flags = 0;
};

}  // namespace inlet
