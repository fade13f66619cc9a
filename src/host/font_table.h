// The fonts of a document: its table of names, its default fonts and the font files it carries.
#pragma once

#include <map>
#include <unordered_map>

#include "platform/host/fonts.h"
#include "platform/os/com_object.h"
#include "platform/os/stream.h"

namespace inlet::host {

class Document;

class FontTable final : public ComObject<INTxFontService, INTxEmbeddedFontService> {
 public:
  explicit FontTable(Document& document) : m_document(document) {}

  HRESULT AddFont(const NTxHostFontRecord& record, int32_t& index) override;
  HRESULT SetDefaultFont(FontSlot slot, int32_t font) override;
  HRESULT GetDefaultFont(FontSlot slot, int32_t& font) override;
  HRESULT AddEmbeddedFont(std::span<const uint8_t> data) override;

  std::span<const NTxHostFontRecord> GetFonts() const { return m_fonts; }
  std::span<const Bytes> GetEmbeddedFonts() const { return m_embedded; }

  /// The index or theme code that the value of a font property stands for; kNoFont for a slot
  /// that has no default font.
  int32_t Resolve(int32_t font) const;

 private:
  Document& m_document;
  std::vector<NTxHostFontRecord> m_fonts;
  std::unordered_map<WStr, int32_t> m_indexes;
  std::map<FontSlot, int32_t> m_defaults;
  std::vector<Bytes> m_embedded;
};

}  // namespace inlet::host
