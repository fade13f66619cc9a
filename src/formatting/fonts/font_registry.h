// Gives each font that a document names its index in the host's font table. Names are in UTF-8,
// as the models hold them.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/host/fonts.h"

namespace inlet {

class NTxDocumentImporter;

/// What one step of the import hands to the host.
struct NTxFontCollection {
  std::vector<NTxHostFontRecord> records;
  std::map<FontSlot, std::string> defaultsByName;
  std::map<FontSlot, int32_t> defaultsByTheme;
};

class NTxFontRegistry {
 public:
  explicit NTxFontRegistry(NTxDocumentImporter& importer);

  /// The default fonts are handed over only on a plain open.
  void HandFontsToHost(const NTxFontCollection& fonts);

  /// Registers a name that is new. kNoFont when the host refused it.
  int32_t GetFontIndexByName(const std::string& name);

  /// The host's default font for a script, or kNoFont.
  int32_t GetDefaultFontIndex(FontSlot slot) const;

 private:
  int32_t AddFont(const NTxHostFontRecord& record);
  void SetDefaultFonts(const NTxFontCollection& fonts);

  NTxDocumentImporter& m_importer;
  ComPtr<INTxFontService> m_service;
  std::unordered_map<std::string, int32_t> m_indexes;
};

}  // namespace inlet
