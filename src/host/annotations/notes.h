// The text of a footnote or an endnote, and the reference to it.
#pragma once

#include <optional>

#include "host/text/range.h"

namespace inlet::host {

class Document;

/// Every note and every reference names its partner in a bag of its own, so it keeps the two values
/// of such a bag in place of the bag.
class NoteRange final : public Range {
 public:
  using Range::Range;

  HRESULT GetProperties(lum::NPropertyBagRef& bag) override;
  HRESULT SetProperties(const lum::NPropertyBagRef& bag) override;
  lum::NPropertyBagRef GetBag() const override;

 private:
  // While it keeps the link, what a bag of the note properties held, in place of the bag.
  bool m_keepsLink = false;
  bool m_hasPartner = false;
  std::optional<bool> m_hasCustomMark;
  INTxHostRange* m_partner = nullptr;
};

/// Makes the document's collections of notes and of references hold note ranges.
void SetUpNotes(Document& document);

}  // namespace inlet::host
