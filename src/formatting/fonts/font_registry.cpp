/*
 * Registers fonts with the host's font service and keeps the index that came back under the font's
 * name. Records from the font table and names looked up later fill the same map, so a later lookup
 * finds a table font without a new registration. Without a service, indexes are kNoFont.
 */
#include "formatting/fonts/font_registry.h"

#include "formatting/fonts/font_record.h"
#include "framework/importer.h"

namespace inlet {

NTxFontRegistry::NTxFontRegistry(NTxDocumentImporter& importer)
    : m_importer(importer), m_service(GetService<INTxFontService>(importer.GetHostDocument())) {}

void NTxFontRegistry::HandFontsToHost(const NTxFontCollection& fonts) {
  for (const NTxHostFontRecord& record : fonts.records) {
    if (m_importer.IsCancelled()) return;
    // The record is added even when its name is already a key; the map then keeps the earlier
    // index.
    m_indexes.try_emplace(ToUtf8(record.NameAt(0)), AddFont(record));
  }
  if (!m_importer.IsCancelled()) SetDefaultFonts(fonts);
}

int32_t NTxFontRegistry::GetFontIndexByName(const std::string& name) {
  const auto [entry, isNew] = m_indexes.try_emplace(name, kNoFont);
  // A refused name stays in the map as kNoFont and is not offered again.
  if (isNew) entry->second = AddFont(MakeFontRecord(FromUtf8(name)));
  return entry->second;
}

int32_t NTxFontRegistry::GetDefaultFontIndex(FontSlot slot) const {
  int32_t font = kNoFont;
  return m_service && Succeeded(m_service->GetDefaultFont(slot, font)) ? font : kNoFont;
}

int32_t NTxFontRegistry::AddFont(const NTxHostFontRecord& record) {
  int32_t index = kNoFont;
  return m_service && Succeeded(m_service->AddFont(record, index)) ? index : kNoFont;
}

void NTxFontRegistry::SetDefaultFonts(const NTxFontCollection& fonts) {
  if (!m_service || !m_importer.GetImportMode().IsOpenMode()) return;
  for (const auto& [slot, code] : fonts.defaultsByTheme) m_service->SetDefaultFont(slot, code);
  // Runs after the theme codes, so for a slot in both maps the named font is set last.
  for (const auto& [slot, name] : fonts.defaultsByName) {
    m_service->SetDefaultFont(slot, GetFontIndexByName(name));
  }
}

}  // namespace inlet
