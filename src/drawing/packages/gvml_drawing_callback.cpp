/*
 * Answers lookups of custom shape data by key from the package's custom XML part, which is read
 * once and kept.
 */
#include "drawing/packages/gvml_drawing_callback.h"

#include "drawing/packages/gvml_document.h"

namespace inlet {

NGvmlDrawingCallback::NGvmlDrawingCallback(NGvmlDocument& document)
    : NOoxmlDrawingCallback(document), m_document(document) {}

HRESULT NGvmlDrawingCallback::GetCustomExtObjInfo(const WStr& key, wml::CustomExtObjInfo& record) {
  if (!m_customData) {
    const lum::DrawingDocument* package = m_document.GetPackage();
    const auto part = package ? package->GetCustomXmlPart() : std::nullopt;
    if (!part) return E_FAIL;
    // The second emplace drops whatever a failed read left behind; the filled optional keeps later
    // lookups from reading again.
    if (Failed(part->Read(m_customData.emplace()))) m_customData.emplace();
  }
  const wml::CustomExtObjInfo* found = m_customData->GetCustomExtObjInfoForRead(key);
  if (!found) return E_FAIL;
  found->CopyPresentInto(record);
  return S_OK;
}

}  // namespace inlet
