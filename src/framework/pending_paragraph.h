// A paragraph is collected whole before any of it is written, so that its properties and its place
// in tables and frames are settled before the host sees a character.
#pragma once

#include <memory>

#include "framework/first_inline.h"
#include "framework/run_list.h"

namespace inlet {

class NTxDocumentImporter;
class NTxStoryContext;

/// A start or an end of a range. It learns where it falls when its turn comes in the write.
class NTxRangeMarker {
 public:
  virtual ~NTxRangeMarker() = default;
  virtual void Place(NTxDocumentImporter& importer, NTxStoryContext& story) = 0;
};

using NTxParaItem =
    std::variant<std::unique_ptr<NTxRunList>, std::unique_ptr<NTxRangeMarker>, ComPtr<IStream>>;

class NTxPendingParagraph {
 public:
  /// The list stays where it is when more items are added.
  NTxRunList& AddRunList(lum::NPropertyBagRef runBag = {});
  void AddMarker(std::unique_ptr<NTxRangeMarker> marker) { m_items.Add(std::move(marker)); }
  void AddContentStream(ComPtr<IStream> content) { m_items.Add(std::move(content)); }
  /// Closes the paragraph; nothing is added after its end. One that is not closed writes no mark
  /// and joins the next.
  void AddParagraphEnd(lum::NPropertyBagRef markRunBag = {}) {
    m_markRunBag = std::move(markRunBag);
    m_isClosed = true;
  }
  /// Makes room for at least that many items.
  void Reserve(size_t count) { m_items.Reserve(count); }

  /// Calls `visit` with each item before the end, in order.
  template <class Visit>
  void ForEachItem(Visit visit) {
    m_items.ForEach(visit);
  }
  bool HasItems() const { return !m_items.IsEmpty(); }
  /// Neither an item nor the end is there to be written.
  bool IsEmpty() const { return m_items.IsEmpty() && !m_isClosed; }
  bool IsClosed() const { return m_isClosed; }
  /// The run bag of the paragraph's mark, made if it has none yet.
  lum::NPropertyBagRef& EditMarkRunBag();
  /// The run bag of the paragraph's mark. Null stands for no properties.
  const lum::NPropertyBagRef& GetMarkRunBag() const { return m_markRunBag; }
  /// The run list of the item at `index`, or null when it is another kind of item.
  NTxRunList* RunListAt(size_t index);

  /// Null stands for no properties.
  lum::NPropertyBagRef bag;
  /// The document asks for the host's flagged kind of mark.
  bool hasMarkProperties = false;

 private:
  /// Most paragraphs in tables are one run.
  FirstInline<NTxParaItem> m_items;
  lum::NPropertyBagRef m_markRunBag;
  bool m_isClosed = false;
};

}  // namespace inlet
