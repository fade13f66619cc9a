// The object that a shape shows: an embedded or linked OLE object, or an ActiveX control. It keeps
// what it is given and runs nothing.
#pragma once

#include <optional>

#include "platform/host/ole_object.h"
#include "platform/os/com_object.h"

namespace inlet::host {

class Shape;

// An optional member without a value means that the caller never gave one, which differs from an
// empty text or a zero. Readers should check for that before they use a default of their own.
class OleObject final : public ComObject<INTxHostOleObject> {
 public:
  // Filled as a whole by CreateEmbedded; the storage and the ProgID that come with it are kept in
  // the object itself.
  struct Embedded {
    WStr partName, contentType, relationshipType;
    bool asIcon = false;
  };
  // File and item are set one by one, so a link may have either, both or, after SetLinkInfo alone,
  // neither.
  struct Link {
    std::optional<WStr> file, item;
    OleLinkRecord record;
  };

  // Keeps a reference to the shape, which must therefore outlive the object.
  explicit OleObject(const Shape& shape) : m_shape(shape) {}

  HRESULT LoadFromStorage(IStorage& storage, uint32_t reserved) override;
  HRESULT SetLinkSourceFile(const Bstr& file) override;
  HRESULT SetLinkSourceItem(const Bstr& item) override;
  /// Refuses any aspect but 1 and 4.
  HRESULT SetDrawAspect(uint32_t aspect) override;
  HRESULT SetProgId(const Bstr& progId) override;
  HRESULT SetControlIndex(int32_t index) override;
  HRESULT GetLinkInfo(OleLinkRecord& record) override;
  HRESULT SetLinkInfo(const OleLinkRecord& record) override;
  HRESULT CreateEmbedded(IStorage& storage, WStrView progId, WStrView partName, bool asIcon,
                         WStrView contentType, WStrView relationshipType) override;
  /// Keeps a copy of what is left of the stream.
  HRESULT LoadFromStream(IStream& stream) override;
  HRESULT LoadFromPropertyBag(IPropertyBag& bag) override;
  HRESULT SetObjectKind(OleObjectKind kind) override;
  HRESULT SetObjectFlags(uint32_t flags) override;
  HRESULT NotifyStorageChanged() override;
  HRESULT SetProgIdText(WStrView progId) override;

  const Shape& GetShape() const { return m_shape; }
  // Has no value until SetObjectKind is called.
  std::optional<OleObjectKind> GetKind() const { return m_kind; }
  uint32_t GetFlags() const { return m_flags; }
  const std::optional<WStr>& GetProgId() const { return m_progId; }
  std::optional<uint32_t> GetDrawAspect() const { return m_drawAspect; }
  const std::optional<Embedded>& GetEmbedded() const { return m_embedded; }
  const std::optional<Link>& GetLink() const { return m_link; }
  std::optional<int32_t> GetControlIndex() const { return m_controlIndex; }
  // Null until LoadFromStorage or CreateEmbedded has run. The pointer is borrowed: a caller that
  // keeps it longer than the object needs a reference of its own.
  IStorage* GetStorage() const { return m_storage.Get(); }
  int GetStorageChanges() const { return m_storageChanges; }
  // An empty stream gives an empty value here; no value means that no stream was read to its end.
  const std::optional<Bytes>& GetStream() const { return m_stream; }
  IPropertyBag* GetPropertyBag() const { return m_propertyBag.Get(); }

 private:
  // For the link setters; GetLinkInfo reads m_link itself.
  Link& EditLink();

  const Shape& m_shape;
  std::optional<OleObjectKind> m_kind;
  uint32_t m_flags = 0;
  std::optional<WStr> m_progId;
  std::optional<uint32_t> m_drawAspect;
  std::optional<Embedded> m_embedded;
  std::optional<Link> m_link;
  std::optional<int32_t> m_controlIndex;
  ComPtr<IStorage> m_storage;
  // Counts the notifications; the storage is not read again when one comes.
  int m_storageChanges = 0;
  std::optional<Bytes> m_stream;
  ComPtr<IPropertyBag> m_propertyBag;
};

}  // namespace inlet::host
