#include "platform/lum/wml/table/table_gatherer.h"

#include <utility>

#include "platform/lum/xml/element.h"

namespace inlet::wml {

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
  if (m_strayDepth == 0) ReadTableChild(block, m_part, *m_table);
  return S_OK;
}

HRESULT TableGatherer::OnLeave(xml::Token container) {
  if (!m_table) return m_story.OnLeave(container);
  if (m_strayDepth == 0) return m_callback.AddTable(std::move(m_table));
  --m_strayDepth;
  return S_OK;
}

}  // namespace inlet::wml
