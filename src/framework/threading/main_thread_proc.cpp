/*
 * Runs a worker's request on the main thread, where the type held by the variant picks the Run
 * overload. One overload notifies a progress site; the other builds a storage for an OLE link in
 * stages, each of which runs only if the one before succeeded.
 */
#include "framework/threading/main_thread_proc.h"

#include "platform/os/little_endian.h"
#include "platform/os/ole_link.h"

namespace inlet {
namespace {

HRESULT WriteObjInfoStream(IStorage& storage, bool asIcon) {
  constexpr uint16_t kShownAsIcon = 0x0040;
  constexpr uint16_t kShownAsContent = 0;
  constexpr uint16_t kMetafilePictureFormat = 3;
  constexpr uint16_t kEnhancedMetafile = 1;

  Bytes record;
  AppendFields(record, asIcon ? kShownAsIcon : kShownAsContent, kMetafilePictureFormat,
               kEnhancedMetafile);
  ComPtr<IStream> stream;
  const HRESULT result = storage.CreateStream(u"\3ObjInfo", stream);
  return Failed(result) ? result : stream->Write(record);
}

HRESULT SaveLink(IOleObject& link, bool asIcon, IStorage& storage) {
  const auto persistence = Query<IPersistStorage>(&link);
  if (!persistence) return E_NOINTERFACE;
  // A link without changes counts as saved: neither the ObjInfo stream nor a commit follows.
  if (!persistence->IsDirty()) return S_OK;
  HRESULT result = OleSave(*persistence, storage);
  if (Succeeded(result)) result = WriteObjInfoStream(storage, asIcon);
  if (Succeeded(result)) result = storage.Commit();
  // After a save the object may not write to its storage until SaveCompleted ends that state, so
  // this comes last.
  return Failed(result) ? result : persistence->SaveCompleted();
}

HRESULT Run(const ProgressSiteCall& call) {
  const auto site = Query<INTxIoProgressSite>(call.object);
  const auto [first, second, third] = call.arguments;
  return site ? site->Notify(first, second, third) : E_FAIL;
}

HRESULT Run(OleLinkCall& call) {
  // Cleared first and set last, so an exception leaves no storage in the call, while a failure
  // code still comes with whatever was made.
  call.storage = nullptr;
  ComPtr<IStorage> storage;
  const HRESULT result = CreateOleLinkObject(call.path, call.asIcon, storage);
  call.storage = std::move(storage);
  return result;
}

}  // namespace

HRESULT NTxMainThreadProc::Dispatch(MainThreadCall& call) noexcept {
  try {
    return std::visit([](auto& block) { return Run(block); }, call);
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CreateOleLinkObject(WStrView path, bool asIcon, ComPtr<IStorage>& storage) {
  if (path.empty()) return E_FAIL;
  HRESULT result = StgCreateDocfile(storage);
  if (Succeeded(result)) result = storage->SetClass(CLSID_StdOleLink);
  if (Failed(result)) return result;

  ComPtr<IOleObject> link;
  result = OleCreateLinkToFile(path, link);
  return Failed(result) ? result : SaveLink(*link, asIcon, *storage);
}

}  // namespace inlet
