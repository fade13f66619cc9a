// The paragraph contexts for pasting into a table that the host already has.
#pragma once

#include "content/tables/para_context.h"

namespace inlet {

/// The rows of the first pasted table join the host's table.
class NTxPasteRowParaContext final : public NTxBaseParaContext {
 public:
  using NTxBaseParaContext::NTxBaseParaContext;

  void OnTableStart(NTxStoryContext& story, const lum::NPropertyBagRef& tableBag) override;
  void OnTableEnd(NTxStoryContext& story) override;

 private:
  bool m_isFirstTable = true;
};

/// The cells of a pasted table join the host's row, and the host's cell at the insertion point
/// takes some properties of the first cell. Tables inside the pasted cells arrive as ever, and so
/// do those with no row to join, as in a header or a building block.
class NTxInsertCellsParaContext final : public NTxBaseParaContext {
 public:
  using NTxBaseParaContext::NTxBaseParaContext;

  void OnTableStart(NTxStoryContext& story, const lum::NPropertyBagRef& tableBag) override;
  void OnTableEnd(NTxStoryContext& story) override;
  void OnRowStart(NTxStoryContext& story, const lum::NPropertyBagRef& rowBag) override;
  void OnRowEnd(NTxStoryContext& story, NTxPendingParagraph& rowEnd) override;
  void OnCellStart(NTxStoryContext& story, lum::NPropertyBagRef cellBag) override;

 private:
  bool JoinsHostRow() const { return m_depth == 1 && m_hostDepth != 0; }
  /// The rows after these bring only their text.
  bool IsLeadingRow() const { return m_rowCount <= 2; }

  Position m_position = kNoPosition;
  size_t m_column = 0;
  uint32_t m_hostDepth = 0;
  size_t m_rowCount = 0;
  uint32_t m_depth = 0;  // in pasted tables
  lum::NPropertyBagRef m_hostRowBag;
  lum::NPropertyBagRef m_firstCellBag;
};

}  // namespace inlet
