#include "host/font_table.h"

#include "host/call_gate.h"
#include "host/document.h"

namespace inlet::host {

HRESULT FontTable::AddFont(const NTxHostFontRecord& record, int32_t& index) {
  ADMIT_CALL();
  WStr name = record.NameAt(0);
  if (name.empty()) return E_INVALIDARG;
  auto entry = m_indexes.find(name);
  if (entry == m_indexes.end()) {
    if (m_fonts.size() >= theme_font::kMajor) return E_OUTOFMEMORY;
    entry = m_indexes.emplace(std::move(name), m_fonts.size()).first;
    m_fonts.push_back(record);
  }
  index = entry->second;
  return S_OK;
}

HRESULT FontTable::SetDefaultFont(FontSlot slot, int32_t font) {
  ADMIT_CALL();
  const bool isIndex = font >= 0 && std::cmp_less(font, m_fonts.size());
  if (!isIndex && font < theme_font::kMajor) return E_INVALIDARG;
  m_defaults[slot] = font;
  return S_OK;
}

HRESULT FontTable::GetDefaultFont(FontSlot slot, int32_t& font) {
  ADMIT_CALL();
  font = Resolve(static_cast<int32_t>(slot));
  return font == kNoFont ? E_FAIL : S_OK;
}

HRESULT FontTable::AddEmbeddedFont(std::span<const uint8_t> data) {
  ADMIT_CALL();
  m_embedded.emplace_back(data.begin(), data.end());
  return S_OK;
}

int32_t FontTable::Resolve(int32_t font) const {
  if (font >= 0) return font;
  const auto found = m_defaults.find(static_cast<FontSlot>(font));
  return found != m_defaults.end() ? found->second : kNoFont;
}

}  // namespace inlet::host
