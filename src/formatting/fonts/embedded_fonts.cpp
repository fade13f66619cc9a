#include "formatting/fonts/embedded_fonts.h"

#include <algorithm>

#include "framework/importer.h"
#include "platform/lum/system_fonts.h"
#include "platform/lum/wml/fonts/font_table.h"

namespace inlet {
namespace {

constexpr size_t kObfuscatedSize = 32;

/// The bytes of the key as its text shows them, from the last to the first.
std::array<uint8_t, sizeof(GUID)> ReverseKey(const GUID& key) {
  std::array<uint8_t, sizeof(GUID)> bytes{};
  auto next = std::ranges::reverse_copy(key.data4, bytes.begin()).out;
  uint64_t fields = uint64_t{key.data1} << 32 | uint64_t{key.data2} << 16 | key.data3;
  for (; next != bytes.end(); fields >>= 8) *next++ = static_cast<uint8_t>(fields);
  return bytes;
}

void UndoObfuscation(const GUID& key, Bytes& data) {
  if (data.size() < kObfuscatedSize) return;
  const auto mask = ReverseKey(key);
  for (size_t i = 0; i < kObfuscatedSize; ++i) data[i] ^= mask[i % mask.size()];
}

}  // namespace

NTxEmbeddedFontImporter::NTxEmbeddedFontImporter(NTxDocumentImporter& importer)
    : m_importer(importer),
      m_service(GetService<INTxEmbeddedFontService>(importer.GetHostDocument())) {}

void NTxEmbeddedFontImporter::ImportEmbeddedFont(const lum::Part& fontTable,
                                                 const wml::EmbeddedFont& reference) {
  if (!m_service || !reference.relationshipId || !reference.key || m_importer.IsCancelled()) return;
  const auto part = fontTable.GetRelatedPart(*reference.relationshipId);
  Bytes data;
  if (!part || Failed(part->ReadBytes(data)) || data.empty()) return;
  UndoObfuscation(*reference.key, data);
  if (!IsSystemFont(data)) m_service->AddEmbeddedFont(data);
}

bool NTxEmbeddedFontImporter::IsSystemFont(std::span<const uint8_t> data) {
  if (!m_probe) m_probe.emplace();
  return std::ranges::any_of(m_probe->GetFamilies(data), [](const WStr& family) {
    return lum::NFT_GetSysFamily(family).has_value();
  });
}

}  // namespace inlet
