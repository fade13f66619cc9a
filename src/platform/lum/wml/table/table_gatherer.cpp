#include "platform/lum/wml/table/table_gatherer.h"

#include <utility>

#include "platform/lum/xml/element.h"

namespace inlet::wml {
namespace {

/// Rows are handed over several at a time, so that the code that reads rows and the code that
/// imports them each stay in the instruction cache for a while before the other's turn.
constexpr size_t kItemsPerOffer = 8;

}  // namespace

bool TableGatherer::IsContainer(xml::Token token, size_t depth) const noexcept {
  return token == xml::Token::w_tbl || m_story.IsContainer(token, depth);
}

HRESULT TableGatherer::OnEnter(const xml::Element& container) {
  const bool isRoot = !std::exchange(m_hasRoot, true);
  if (m_table) {
    ++m_strayDepth;
  } else if (!isRoot && container.GetToken() == xml::Token::w_tbl) {
    m_table = std::make_unique<WmlTable>();
  } else {
    return m_story.OnEnter(container);
  }
  return S_OK;
}

HRESULT TableGatherer::OnBlock(const xml::Element& block) {
  if (!m_table) return m_story.OnBlock(block);
  if (m_strayDepth != 0) return S_OK;
  // No row can be laid out before the properties and the grid, which may be out of their order.
  const bool canOffer = m_table->properties && m_table->grid.TableGridCount() != 0;
  if (canOffer && block.GetToken() == xml::Token::w_tr &&
      m_table->contents.size() >= kItemsPerOffer) {
    if (const HRESULT result = m_callback.OfferLeadingRows(*m_table); Failed(result)) return result;
  }
  ReadTableChild(block, m_part, *m_table);
  return S_OK;
}

HRESULT TableGatherer::OnLeave(xml::Token container) {
  if (!m_table) return m_story.OnLeave(container);
  if (m_strayDepth == 0) return EndTable();
  --m_strayDepth;
  return S_OK;
}

HRESULT TableGatherer::EndTable() {
  return m_table ? m_callback.AddTable(std::move(m_table)) : S_OK;
}

}  // namespace inlet::wml
