// The host's document and application, through which every other service is reached.
#pragma once

#include "platform/host/text.h"
#include "platform/os/bstr.h"
#include "platform/os/stream.h"

namespace inlet {

struct INTxAutoApplication;
namespace chart {
struct INChartHost;
}
namespace drawing {
class SchemeColorMapping;
}
struct INTxHostDrawingDocument;
struct INTxHostObjectFactory;
struct INTxHostShape;
struct INTxHostTheme;
struct INTxStyleSheet;
struct ThemeFontLanguages;

struct INTxWaitIndicator;

namespace import_flag {

/// Only Escape cancels a threaded import; without this any key or button does.
inline constexpr uint32_t kEscapeCancels = 0x2;
/// A file is read on a worker thread, while the calling thread leaves the document alone.
inline constexpr uint32_t kThreaded = 0x10000000;

}  // namespace import_flag

struct INTxMessageService : IUnknown {
  static constexpr uint32_t kExclamationIcon = 0x30;

  virtual HRESULT Show(const Bstr& text, uint32_t flags) = 0;
};

enum class ServiceKind { Drawing = 3 };

struct INTxHostServiceRegistry : IUnknown {
  virtual HRESULT GetService(ServiceKind kind, const GUID& iid, ComPtr<IUnknown>& service) = 0;
};

struct INTxHostApplication : IUnknown {
  virtual HRESULT GetServiceRegistry(ComPtr<INTxHostServiceRegistry>& registry) = 0;
  virtual HRESULT GetAutoApplication(ComPtr<INTxAutoApplication>& automation) = 0;
  virtual HRESULT GetMessageService(ComPtr<INTxMessageService>& service) = 0;
  /// Null when the host shows nothing while it waits.
  virtual HRESULT GetWaitOwner(ComPtr<INTxWaitIndicator>& indicator) = 0;
  /// The styles of a new document, not to be changed.
  virtual HRESULT GetDefaultStyles(ComPtr<INTxStyleSheet>& styles) = 0;
};

struct INTxHostDocument : IUnknown {
  /// Gives a service, with a reference, by the id of its interface.
  virtual HRESULT GetInterface(const GUID& iid, void** service) = 0;
  virtual HRESULT GetApplication(ComPtr<INTxHostApplication>& application) = 0;
  /// What an insert goes into (text_frame.h); null when that is no text box or frame.
  virtual HRESULT GetTextFrameObject(ComPtr<IUnknown>& object) = 0;
  virtual uint32_t GetImportFlags() = 0;
  virtual HRESULT GetWaitTitle(WStr& title) = 0;
  /// Whether the user has changed "Normal".
  virtual bool QueryStyleZeroState() = 0;
  /// The version of the file format whose features the document may use.
  virtual int32_t GetCompatibilityVersion() = 0;

  virtual HRESULT GetDrawingDocument(ComPtr<INTxHostDrawingDocument>& drawingDocument) = 0;
  virtual HRESULT GetThemeObject(ComPtr<INTxHostTheme>& theme) = 0;
  /// Keeps the charts that shapes hold; null when the host has none. No reference is added.
  virtual chart::INChartHost* GetChartHost() = 0;
  /// The document's own, to be changed in place.
  virtual drawing::SchemeColorMapping* GetSchemeColorMapping() = 0;
  virtual ThemeFontLanguages* GetThemeFontLanguages() = 0;

  virtual HRESULT GetObjectFactory(ComPtr<INTxHostObjectFactory>& factory) = 0;
  /// Where the document is kept; empty when it has no file.
  virtual HRESULT GetDocumentPath(Bstr& path) = 0;
  /// Notes a shape that carries extension data of the product's own.
  virtual HRESULT AddExtDataShape(INTxHostShape& shape) = 0;
  /// The document's ribbon customization, whose markup the host reads; `which` is 0 for the newer
  /// form and 1 for the older one.
  virtual HRESULT SetCustomUi(IStream& content, uint32_t which) = 0;
  /// One image of the ribbon customization, under the id by which its markup names it.
  virtual HRESULT AddCustomUiImage(WStrView relationshipId, IStream& content) = 0;
};

/// Null when the host does not offer the service.
template <class Service>
ComPtr<Service> GetService(INTxHostDocument& document) {
  static_assert(Service::kIid != IUnknown::kIid, "declare a kIid");
  void* service = nullptr;
  if (Failed(document.GetInterface(Service::kIid, &service))) return nullptr;
  return ComPtr<Service>::Adopt(static_cast<Service*>(service));
}

}  // namespace inlet
