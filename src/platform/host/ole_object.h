// The host's side of an OLE object or an ActiveX control: the object that a shape shows.
#pragma once

#include "platform/os/bstr.h"
#include "platform/os/persist.h"

namespace inlet {

struct INTxHostShape;

enum class OleObjectKind : uint32_t { Object = 7, Link = 10, Control = 12 };

namespace ole_object_flag {
inline constexpr uint32_t kControl = 0x2;
/// The storage holds the control's name, which the host is to read.
inline constexpr uint32_t kNamedControl = 0x10;
}  // namespace ole_object_flag

namespace ole_link_flag {
inline constexpr uint32_t kBitmap = 0x1;
inline constexpr uint32_t kPicture = 0x4;
inline constexpr uint32_t kAutomatic = 0x100;
}  // namespace ole_link_flag

/// What the host knows of a link. The filter changes only `flags`.
struct OleLinkRecord {
  uint32_t reserved = 0;
  std::array<WStr, 4> sourceTexts;
  uint32_t options = 0;
  WStr displayText;
  uint32_t flags = 0;  // ole_link_flag
  WStr statusText;
};

struct INTxHostOleObject : IUnknown {
  static constexpr GUID kIid = "{BEAE2C11-AB66-4737-A0F3-EBC07EA3639E}"_guid;

  /// The host keeps the very storage, which the filter may still write to.
  virtual HRESULT LoadFromStorage(IStorage& storage, uint32_t reserved) = 0;
  virtual HRESULT SetLinkSourceFile(const Bstr& file) = 0;
  virtual HRESULT SetLinkSourceItem(const Bstr& item) = 0;
  /// 1 the content, 4 an icon.
  virtual HRESULT SetDrawAspect(uint32_t aspect) = 0;
  virtual HRESULT SetProgId(const Bstr& progId) = 0;
  /// The control's place among the controls that the macros know.
  virtual HRESULT SetControlIndex(int32_t index) = 0;
  virtual HRESULT GetLinkInfo(OleLinkRecord& record) = 0;
  virtual HRESULT SetLinkInfo(const OleLinkRecord& record) = 0;
  /// The object of a part of the package, whose storage it keeps.
  virtual HRESULT CreateEmbedded(IStorage& storage, WStrView progId, WStrView partName, bool asIcon,
                                 WStrView contentType, WStrView relationshipType) = 0;
  virtual HRESULT LoadFromStream(IStream& stream) = 0;
  virtual HRESULT LoadFromPropertyBag(IPropertyBag& bag) = 0;
  virtual HRESULT SetObjectKind(OleObjectKind kind) = 0;
  /// Adds to the flags set before (ole_object_flag).
  virtual HRESULT SetObjectFlags(uint32_t flags) = 0;
  /// The storage given to `LoadFromStorage` has changed since.
  virtual HRESULT NotifyStorageChanged() = 0;
  virtual HRESULT SetProgIdText(WStrView progId) = 0;
};

/// Through which controls are made.
struct INTxHostControlSite;

/// Makes the one object of a shape.
struct INTxHostObjectFactory : IUnknown {
  static constexpr GUID kIid = "{6A1E0C52-7B3D-4F1A-9C2E-5D8B7A3F1E04}"_guid;

  /// The same object each time for one shape; refuses a shape of another document.
  virtual HRESULT GetShapeObject(INTxHostShape& shape, INTxHostControlSite* site,
                                 ComPtr<IUnknown>& object) = 0;
};

struct INTxHostControlSite : IUnknown {
  static constexpr GUID kIid = "{F28B4F91-45BD-47A2-9FEB-30DDBD16FD60}"_guid;

  virtual HRESULT GetObjectFactory(ComPtr<INTxHostObjectFactory>& factory) = 0;
};

/// A further interface of every host shape.
struct INTxHostObjectShape : IUnknown {
  static constexpr GUID kIid = "{BF157D23-2822-4C81-8FAC-6FEF88E03FA1}"_guid;

  /// Null until the factory has made the shape's object.
  virtual HRESULT GetObject(ComPtr<IUnknown>& object) = 0;
};

}  // namespace inlet
