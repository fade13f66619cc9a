/*
 * Answers the drawing import's questions about custom data by looking a key up in one of two
 * readers: one that this object makes for itself and keeps, and the one that the document holds.
 */
#include "drawing/dx_drawing_callback.h"

#include "content/custom_xml/custom_xml_parts.h"
#include "framework/dx_document.h"

namespace inlet {

NDxDrawingCallBack::NDxDrawingCallBack(NDxDocument& document)
    : NOoxmlDrawingCallback(document), m_document(document) {}

NDxDrawingCallBack::~NDxDrawingCallBack() = default;

HRESULT NDxDrawingCallBack::GetCustomExtObjInfo(const WStr& key, wml::CustomExtObjInfo& record) {
  if (!m_customData) m_customData = std::make_unique<NTxCustomDataReader>(m_document, true);
  const wml::WmlCustomData* data = m_customData->GetData();
  const wml::CustomExtObjInfo* found = data ? data->GetCustomExtObjInfoForRead(key) : nullptr;
  if (!found) return E_FAIL;
  found->CopyPresentInto(record);
  return S_OK;
}

HRESULT NDxDrawingCallBack::GetCustomShapeInfo(const WStr& spid, wml::CustomShapeInfo& record) {
  const wml::WmlCustomData* data = m_document.GetCustomDataReader().GetData();
  const wml::CustomShapeInfo* found = data ? data->GetCustomShpInfoForRead(spid) : nullptr;
  if (!found) return E_FAIL;
  // The whole record is replaced here; when nothing is found, the caller's record stays as it was.
  record = *found;
  return S_OK;
}

}  // namespace inlet
