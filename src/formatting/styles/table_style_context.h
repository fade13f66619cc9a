// Which table style, and which of its regions, format the row or cell that is being imported.
#pragma once

#include <cstdint>

#include "platform/host/text.h"

namespace inlet {

class NDxDocument;
struct NTxTableStyleBagSet;
struct NTxTableStyleEntry;

/// The regions that a row or a cell says it belongs to: bit n stands for `TableRegion` n.
using CnfFlags = uint16_t;

/// The styles that a table names, found once for all of its rows and cells. Both are null when
/// pasting or capturing, where no table style is applied.
struct NTxTableStyles {
  const NTxTableStyleEntry* entry = nullptr;
  const NTxTableStyleEntry* formerEntry = nullptr;
  /// The table names a style before a tracked change, which the document may lack.
  bool namesFormer = false;
};

/// `formerStyleId` is the table's style before a tracked change. Either id may be empty.
NTxTableStyles FindTableStyles(NDxDocument& document, WStrView styleId, WStrView formerStyleId);

/// While it lives, it is the innermost context of the story in which it was made. It has no effect
/// when pasting or capturing.
class NTxTableStyleContext {
 public:
  NTxTableStyleContext(NDxDocument& document, const NTxTableStyles& styles, CnfFlags flags);
  NTxTableStyleContext(const NTxTableStyleContext&) = delete;
  NTxTableStyleContext& operator=(const NTxTableStyleContext&) = delete;
  ~NTxTableStyleContext();

  CnfFlags Flags() const { return m_flags; }
  /// Each is null when the document has no such table style.
  const NTxTableStyleEntry* Entry() const { return m_entry; }
  const NTxTableStyleEntry* FormerEntry() const { return m_formerEntry; }

  /// What the regions together give paragraphs and runs. There must be an `Entry`.
  const NTxTableStyleBagSet& Text() const { return *m_text; }
  /// The same from the former style if the table names one, else from the present one. Null when
  /// the document lacks the former style.
  const NTxTableStyleBagSet* FormerText() const { return m_formerText; }

 private:
  const NTxTableStyleContext** m_innermost = nullptr;
  const NTxTableStyleContext* m_outer = nullptr;
  const NTxTableStyleEntry* m_entry = nullptr;
  const NTxTableStyleEntry* m_formerEntry = nullptr;
  const NTxTableStyleBagSet* m_text = nullptr;
  const NTxTableStyleBagSet* m_formerText = nullptr;
  CnfFlags m_flags = 0;
};

/// The innermost context of the current story, if it has an `Entry`; else null.
const NTxTableStyleContext* FindCurrentTableStyleEntry(NDxDocument& document);

}  // namespace inlet
