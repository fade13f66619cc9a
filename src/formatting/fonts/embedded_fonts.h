// Hands the host the font files that a package carries, unless the system has those fonts.
#pragma once

#include <optional>

#include "formatting/fonts/font_probe.h"
#include "platform/host/fonts.h"

namespace inlet {

class NTxDocumentImporter;

namespace lum {
class Part;
}

namespace wml {
struct EmbeddedFont;
}

class NTxEmbeddedFontImporter {
 public:
  explicit NTxEmbeddedFontImporter(NTxDocumentImporter& importer);

  /// A font without a valid key or a readable part is dropped.
  void ImportEmbeddedFont(const lum::Part& fontTable, const wml::EmbeddedFont& reference);

 private:
  bool IsSystemFont(std::span<const uint8_t> data);

  NTxDocumentImporter& m_importer;
  ComPtr<INTxEmbeddedFontService> m_service;
  std::optional<FontProbe> m_probe;  // costly to start, and few documents embed fonts
};

}  // namespace inlet
