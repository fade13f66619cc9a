// The host's section at the insertion point, as it was before the insert. It decides how much of
// the inserted sections' properties replaces what the host had.
#pragma once

#include "platform/host/sections.h"

namespace inlet {

class NTxInsertionParagraphInfo {
 public:
  NTxInsertionParagraphInfo(INTxSectionList& sections, INTxTextStory& text, Position position);

  // Each puts the host's values into the bag that the section at `index` is about to get.
  void AdjustForPaste(lum::NPropertyBagRef& bag, int32_t index, bool isFinal) const;
  void AdjustForCellInsert(lum::NPropertyBagRef& bag, int32_t index, bool isFinal) const;

 private:
  /// The insert goes to the document's empty end, and there is nothing of the host's to protect.
  bool MayReplaceFinalSection() const {
    return m_isAtEmptyEnd && (m_index != 0 || !m_hasKeptProperty);
  }
  /// Sets or clears, as the host's bag has it, each property that `isChosen`.
  void Restore(lum::NPropertyBagRef& bag, bool (*isChosen)(PropertyId)) const;

  lum::NPropertyBagRef m_bag;  // null when the insertion point is in no section
  int32_t m_index = -1;
  bool m_isAtEmptyEnd = false;  // an empty paragraph of the last section
  bool m_hasKeptProperty = false;
};

}  // namespace inlet
