/*
 * Keeps what the caller tells of one object on a shape, for the getters to hand out later. The
 * link setters work through EditLink, so the first of them makes the link and their order is free.
 * Storage and ProgID can each come from more than one method, and the last call wins.
 */
#include "host/objects/ole_object.h"

#include "host/call_gate.h"

namespace inlet::host {
namespace {

constexpr uint32_t kContentAspect = 1;
constexpr uint32_t kIconAspect = 4;

}  // namespace

// Makes the link when there is none, so that merely calling this turns the object into a linked
// one. Use it for writing only.
OleObject::Link& OleObject::EditLink() {
  if (!m_link) m_link.emplace();
  return *m_link;
}

HRESULT OleObject::LoadFromStorage(IStorage& storage, uint32_t /*reserved*/) {
  ADMIT_CALL();
  m_storage = &storage;
  return S_OK;
}

HRESULT OleObject::SetLinkSourceFile(const Bstr& file) {
  ADMIT_CALL();
  EditLink().file = WStr(file.View());
  return S_OK;
}

HRESULT OleObject::SetLinkSourceItem(const Bstr& item) {
  ADMIT_CALL();
  EditLink().item = WStr(item.View());
  return S_OK;
}

HRESULT OleObject::SetDrawAspect(uint32_t aspect) {
  ADMIT_CALL();
  // Whole values are compared, not bits: 5, which is both aspects together, is refused and the
  // former aspect stays.
  if (aspect != kContentAspect && aspect != kIconAspect) return RefuseCall("no such draw aspect");
  m_drawAspect = aspect;
  return S_OK;
}

HRESULT OleObject::SetProgId(const Bstr& progId) {
  ADMIT_CALL();
  m_progId = WStr(progId.View());
  return S_OK;
}

HRESULT OleObject::SetControlIndex(int32_t index) {
  ADMIT_CALL();
  m_controlIndex = index;
  return S_OK;
}

HRESULT OleObject::GetLinkInfo(OleLinkRecord& record) {
  ADMIT_CALL();
  // Does not use EditLink, which would make a link where there is none. Without a link the caller
  // gets a default record and still S_OK.
  record = m_link ? m_link->record : OleLinkRecord();
  return S_OK;
}

HRESULT OleObject::SetLinkInfo(const OleLinkRecord& record) {
  ADMIT_CALL();
  EditLink().record = record;
  return S_OK;
}

HRESULT OleObject::CreateEmbedded(IStorage& storage, WStrView progId, WStrView partName,
                                  bool asIcon, WStrView contentType, WStrView relationshipType) {
  ADMIT_CALL();
  m_storage = &storage;
  m_progId = progId;
  m_embedded = Embedded{WStr(partName), WStr(contentType), WStr(relationshipType), asIcon};
  return S_OK;
}

HRESULT OleObject::LoadFromStream(IStream& stream) {
  ADMIT_CALL();
  Bytes content;
  std::array<uint8_t, 4096> buffer{};
  // Read takes the room in count and leaves the number of bytes there. A short read ends the loop:
  // 10000 bytes come as 4096, 4096 and 1808, while 8192 bytes need a third read that gets 0.
  for (size_t count = buffer.size(); count == buffer.size();) {
    const HRESULT result = stream.Read(buffer, count);
    if (Failed(result)) return result;
    content.insert(content.end(), buffer.begin(), buffer.begin() + count);
  }
  // Stored only after the last read, so a failed one leaves the former content in place.
  m_stream = std::move(content);
  return S_OK;
}

HRESULT OleObject::LoadFromPropertyBag(IPropertyBag& bag) {
  ADMIT_CALL();
  m_propertyBag = &bag;
  return S_OK;
}

HRESULT OleObject::SetObjectKind(OleObjectKind kind) {
  ADMIT_CALL();
  m_kind = kind;
  return S_OK;
}

HRESULT OleObject::SetObjectFlags(uint32_t flags) {
  ADMIT_CALL();
  // Flags add up over the calls: 1 and then 4 gives 5.
  m_flags |= flags;
  return S_OK;
}

HRESULT OleObject::NotifyStorageChanged() {
  ADMIT_CALL();
  ++m_storageChanges;
  return S_OK;
}

HRESULT OleObject::SetProgIdText(WStrView progId) {
  ADMIT_CALL();
  m_progId = progId;
  return S_OK;
}

}  // namespace inlet::host
