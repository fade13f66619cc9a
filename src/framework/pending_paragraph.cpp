/*
 * Queues runs for a paragraph and returns references through which callers can go on filling them.
 */
#include "framework/pending_paragraph.h"

#include "platform/host/properties/run.h"

namespace inlet {
namespace {

// Most paragraphs are a few runs.
constexpr size_t kFirstItems = 4;

}  // namespace

NTxRunList& NTxPendingParagraph::AddRunList(lum::NPropertyBagRef runBag) {
  // A first item reserves nothing, so a paragraph of one run asks for no extra room.
  if (!m_items.IsEmpty() && !m_items.HasRoomForOthers()) m_items.Reserve(kFirstItems);
  auto runList = std::make_unique<NTxRunList>();
  // Refers to the heap object, not to the pointer that is moved into the list, so it stays valid
  // as the list grows.
  NTxRunList& added = *runList;
  added.bag = std::move(runBag);
  m_items.Add(std::move(runList));
  return added;
}

NTxRunList* NTxPendingParagraph::RunListAt(size_t index) {
  if (index >= m_items.Size()) return nullptr;
  auto* runList = std::get_if<std::unique_ptr<NTxRunList>>(&m_items[index]);
  return runList ? runList->get() : nullptr;
}

lum::NPropertyBagRef& NTxPendingParagraph::EditMarkRunBag() {
  if (!m_markRunBag) m_markRunBag = lum::NPropertyBagRef(GetDefaultRunTemplate());
  return m_markRunBag;
}

}  // namespace inlet
