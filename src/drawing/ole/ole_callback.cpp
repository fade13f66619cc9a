// The drawing callback's reading of what OLE objects and controls refer to.

#include <QByteArray>

#include "customization/activex/activex_handler.h"
#include "drawing/ole/ole_records.h"
#include "framework/ooxml_document.h"
#include "platform/lum/wml/objects/embedded_object.h"

namespace inlet {
namespace {

/// The target as written with its percent escapes decoded: only text, never resolved.
WStr DecodeLinkTarget(WStrView target) {
  const QByteArray decoded =
      QByteArray::fromPercentEncoding(QByteArray::fromStdString(ToUtf8(target)));
  return FromUtf8({decoded.constData(), static_cast<size_t>(decoded.size())});
}

}  // namespace

HRESULT NOoxmlDrawingCallback::ReadOleLink(OleObjectRecord& record) {
  if (!record.data) return E_FAIL;
  const lum::Part* part = m_document.GetCurrentPart();
  const lum::Relationship* relationship =
      part ? part->FindRelationship(record.data->Rid()) : nullptr;
  if (record.data->Link()) {
    record.data->SetLinkStr(relationship ? DecodeLinkTarget(relationship->target) : WStr());
    return S_OK;
  }

  const auto embedded = relationship ? part->GetTarget(*relationship) : std::nullopt;
  if (!embedded) return E_FAIL;
  record.relationshipType = FromUtf8(relationship->type);
  record.contentType = FromUtf8(embedded->GetContentType());
  record.partName = FromUtf8(embedded->GetName());
  wml::OpenEmbeddedStorage(*embedded, record.storage);
  return S_OK;
}

HRESULT NOoxmlDrawingCallback::ReadActiveXControl(ControlEntry& entry) {
  const lum::Part* part = m_document.GetCurrentPart();
  if (!entry.data || !entry.record || entry.data->BinRid().empty() || !part) return E_FAIL;
  const auto control = wml::GetActiveXPart({*part}, entry.data->BinRid());
  if (!control) return E_FAIL;

  NActiveXHandler handler(*control, *entry.record);
  const PartScope scope(m_document, *control);
  // What a damaged part gave before its damage is no data to trust.
  if (Failed(control->Read(handler))) entry.record->persistedData = nullptr;
  return S_OK;
}

}  // namespace inlet
