/*
 * Keeps copies of the toolbars, the ribbon and its images, and hands out the one key table. The
 * ribbon has to come before its images, since each image is appended to the ribbon that is
 * current.
 */
#include "host/customization/customization_service.h"

#include "host/call_gate.h"

namespace inlet::host {

HRESULT CustomizationService::SetToolbars(const toolbar::CtbWrapper& toolbars) {
  ADMIT_CALL();
  m_toolbars = std::make_unique<toolbar::CtbWrapper>(toolbars);
  return S_OK;
}

HRESULT CustomizationService::GetKeyTable(uint32_t which, ComPtr<INTxKeyTable>& table) {
  ADMIT_CALL();
  if (which != kDocumentKeyTable) return RefuseCall("a key table other than the document's");
  table = m_keyTable;
  return S_OK;
}

HRESULT CustomizationService::SetRibbon(IStream& content, uint32_t which) {
  ADMIT_CALL();
  auto ribbon = std::make_unique<Ribbon>();
  ribbon->which = which;
  if (const HRESULT result = ReadWholeStream(content, ribbon->content); Failed(result)) {
    return result;
  }
  // The old ribbon gives way only after the stream was read in full, so a failed read leaves it as
  // it was.
  m_ribbon = std::move(ribbon);
  return S_OK;
}

HRESULT CustomizationService::AddRibbonImage(WStrView relationshipId, IStream& content) {
  ADMIT_CALL();
  if (!m_ribbon) return RefuseCall("a ribbon image before the ribbon");
  auto bytes = std::make_shared<Bytes>();
  if (const HRESULT result = ReadWholeStream(content, *bytes); Failed(result)) return result;
  // When equal bytes were kept before, insert returns that entry; the new buffer is dropped and
  // both ids share the old one.
  const auto kept = m_imageContents.insert(std::move(bytes)).first;
  m_ribbon->images.push_back({WStr(relationshipId), *kept});
  return S_OK;
}

}  // namespace inlet::host
