// The service through which text is written into the document's stories and read back.
#pragma once

#include <array>
#include <vector>

#include "platform/host/text.h"
#include "values/bag_pool.h"

namespace inlet::host {

class Document;

class TextService final : public ComObject<INTxTextStory> {
 public:
  explicit TextService(Document& document) : m_document(document) {}

  HRESULT OpenRange(TextRange range, ComPtr<INTxParagraphCursor>& cursor) override;
  HRESULT InsertText(Position position, WStrView text, const lum::NPropertyBagRef& bag) override;
  HRESULT InsertSpecialChar(Position position, SpecialChar code,
                            const lum::NPropertyBagRef& bag) override;
  HRESULT InsertParagraphMark(Position position, const lum::NPropertyBagRef& runBag,
                              const lum::NPropertyBagRef& paragraphBag) override;
  HRESULT ApplyRunProperties(TextRange range, const lum::NPropertyBagRef& bag) override;
  HRESULT SetParagraphBag(TextRange paragraph, const lum::NPropertyBagRef& bag) override;
  HRESULT UpdateRange(TextRange range) override;

  /// This host lays nothing out, so it only keeps the requests.
  const std::vector<TextRange>& GetUpdatedRanges() const { return m_updatedRanges; }

  /// Inserts a character that ends a paragraph: `kParagraphMark` or `kSectionBreak`.
  HRESULT InsertMark(Position position, char16_t mark, const lum::NPropertyBagRef& runBag,
                     const lum::NPropertyBagRef& paragraphBag);

 private:
  HRESULT Insert(Position position, WStrView text, PooledBag bag);
  PooledBag ShareParagraphBag(const lum::NPropertyBagRef& bag);
  PooledBag ShareRunBag(const lum::NPropertyBagRef& bag, bool isSpecial);

  Document& m_document;
  std::vector<TextRange> m_updatedRanges;
  /// A run bag as it came, and the pooled one with the special flag removed or set.
  struct Correction {
    lum::NPropertyBagRef from;  // keeps its storage from being written, freed and reused
    PooledBag to = nullptr;
  };
  /// The corrections last made, by the storage of the bag that came, with the flag removed ([0])
  /// or set ([1]). A look mostly comes back with the same storage; a bag that no other equals
  /// leaves nothing behind but its corrected copy.
  std::array<std::array<Correction, 64>, 2> m_corrections;
  /// A bag of the last template that came, with only the special flag set.
  lum::NPropertyBagRef m_specialFlag;
};

}  // namespace inlet::host
