#include "framework/pending_paragraph.h"

namespace inlet {
namespace {

// Most paragraphs are a few runs and their end.
constexpr size_t kFirstItems = 4;

}  // namespace

NTxRunList& NTxPendingParagraph::AddRunList(lum::NPropertyBagRef runBag) {
  if (m_items.empty()) m_items.reserve(kFirstItems);
  auto runList = std::make_unique<NTxRunList>();
  NTxRunList& added = *runList;
  added.bag = std::move(runBag);
  m_items.emplace_back(std::move(runList));
  return added;
}

void NTxPendingParagraph::AddParagraphEnd(lum::NPropertyBagRef markRunBag) {
  AddRunList(std::move(markRunBag)).Add(RunItemKind::ParagraphEnd);
}

NTxRunList* NTxPendingParagraph::RunListAt(size_t index) {
  if (index >= m_items.size()) return nullptr;
  auto* runList = std::get_if<std::unique_ptr<NTxRunList>>(&m_items[index]);
  return runList ? runList->get() : nullptr;
}

NTxRunList* NTxPendingParagraph::GetClosingRunList() {
  NTxRunList* last = m_items.empty() ? nullptr : RunListAt(m_items.size() - 1);
  const bool isClosing =
      last && last->items.size() == 1 && last->items.front().kind == RunItemKind::ParagraphEnd;
  return isClosing ? last : nullptr;
}

}  // namespace inlet
