/*
 * Records building blocks and opens import targets on a second document that holds the glossary.
 * That document is made on first use and shared by later targets, so successive imports add to the
 * same glossary.
 */
#include "host/controls/glossary.h"

#include "host/application.h"
#include "host/call_gate.h"
#include "host/document.h"
#include "host/import/import_target.h"

namespace inlet::host {

HRESULT BuildingBlocks::AddBuildingBlock(const NTxDocPartInfo& info, INTxHostRange& range) {
  ADMIT_CALL();
  m_blocks.push_back({info, &static_cast<Range&>(range)});
  return S_OK;
}

GlossaryService::GlossaryService(Document& document) : m_document(document) {}

GlossaryService::~GlossaryService() = default;

HRESULT GlossaryService::CreateGlossaryTarget(INTxImportTarget& parent,
                                              ComPtr<INTxImportTarget>& target) {
  ADMIT_CALL();
  ImportOptions options;
  // The mode is read before the glossary is made, so a failure here creates nothing.
  if (const HRESULT result = parent.GetImportMode(options.mode); Failed(result)) return result;
  if (!m_glossary) m_glossary = MakeCom<Document>(&m_document.GetOwner());
  target = MakeCom<ImportTarget>(*m_glossary, options);
  return S_OK;
}

}  // namespace inlet::host
