// The building blocks of a document, and the second document that holds their text.
#pragma once

#include "host/text/range.h"
#include "platform/host/glossary.h"

namespace inlet::host {

class Document;

/// The building blocks whose text is in this document.
class BuildingBlocks final : public ComObject<INTxBuildingBlocks> {
 public:
  struct Block {
    NTxDocPartInfo info;
    ComPtr<Range> range;
  };

  explicit BuildingBlocks(Document&) {}

  HRESULT AddBuildingBlock(const NTxDocPartInfo& info, INTxHostRange& range) override;

  const std::vector<Block>& GetBlocks() const { return m_blocks; }

 private:
  std::vector<Block> m_blocks;
};

class GlossaryService final : public ComObject<INTxGlossaryService> {
 public:
  explicit GlossaryService(Document& document);
  ~GlossaryService() override;

  HRESULT CreateGlossaryTarget(INTxImportTarget& parent, ComPtr<INTxImportTarget>& target) override;

  /// Null until an import has asked for it.
  const Document* GetGlossary() const { return m_glossary.Get(); }

 private:
  Document& m_document;
  ComPtr<Document> m_glossary;
};

}  // namespace inlet::host
