// Embedded and linked OLE objects.

#include "drawing/import_state.h"
#include "drawing/ole/host_object.h"
#include "drawing/ole/link_source_guard.h"
#include "drawing/ole/link_string.h"
#include "drawing/ole/object_creation.h"
#include "framework/importer.h"
#include "framework/threading/main_thread_proc.h"

namespace inlet {
namespace {

constexpr uint32_t kContentAspect = 1;
constexpr uint32_t kIconAspect = 4;

bool IsIcon(WStrView aspect) { return EqualsIgnoringCase(aspect, u"icon"); }

/// Adds to the flags that the host has.
void AddOleLinkFlags(const vml::NVmlOleData& data, INTxHostOleObject& object) {
  OleLinkRecord record;
  if (Failed(object.GetLinkInfo(record))) return;
  record.flags |= ComputeOleLinkFlags(data);
  object.SetLinkInfo(record);
}

/// The storage of a link, made on the main thread when the import runs on a worker.
void WriteOleLink(const WStr& file, bool asIcon, IBreakIO* breakIo, INTxHostOleObject& object) {
  ComPtr<IStorage> storage;
  HRESULT status = S_OK;
  if (breakIo) {
    MainThreadCall call = OleLinkCall{file, asIcon};
    breakIo->CallOnMainThread(call);
    status = breakIo->GetMainThreadResult();
    storage = std::move(std::get<OleLinkCall>(call).storage);
  } else {
    status = CreateOleLinkObject(file, asIcon, storage);
  }
  if (Succeeded(status) && storage) object.LoadFromStorage(*storage, 0);
}

void CreateLinkedOleObject(INTxHostOleObject& object, INTxHostDocument& document, IBreakIO* breakIo,
                           const vml::NVmlOleData& data) {
  object.SetObjectKind(OleObjectKind::Link);
  const auto [file, item] = SplitLinkString(data.LinkStr());
  {
    const auto guard = LinkSourceGuard::Enter(file);
    if (!guard) return;
    object.SetLinkSourceFile(Bstr(file));
    object.SetLinkSourceItem(Bstr(item));
  }
  AddOleLinkFlags(data, object);

  // A link to the document itself, or to an item of a file, keeps no storage.
  Bstr documentPath;
  document.GetDocumentPath(documentPath);
  if (file == documentPath.View() || !item.empty()) return;
  WriteOleLink(file, IsIcon(data.AspectType()), breakIo, object);
}

void CreateOleObjectForShape(INTxHostDocument& document, IBreakIO* breakIo,
                             INTxHostOleObject& object, const OleObjectRecord& record) {
  const vml::NVmlOleData& data = *record.data;
  const bool asIcon = IsIcon(data.AspectType());
  bool isEmbedded = false;
  if (data.Link() && !data.LinkStr().empty()) {
    CreateLinkedOleObject(object, document, breakIo, data);
  } else if (record.storage) {
    // Embedded as far as the plug-in is concerned, whatever the host made of it.
    object.CreateEmbedded(*record.storage, data.ProgId(), record.partName, asIcon,
                          record.contentType, record.relationshipType);
    isEmbedded = true;
  }
  if (!data.AspectType().empty()) object.SetDrawAspect(asIcon ? kIconAspect : kContentAspect);
  if (data.ProgId().empty()) return;
  isEmbedded ? object.SetProgIdText(data.ProgId()) : object.SetProgId(Bstr(data.ProgId()));
}

}  // namespace

void CreateOleObjects(NTxDrawingImportState& state) {
  INTxHostDocument& document = state.GetImporter().GetHostDocument();
  IBreakIO* breakIo = state.GetImporter().GetBreakIO();
  for (const auto& [id, record] : state.oleObjects) {
    INTxHostShape* shape = state.GetFirstShapeForId(id);
    if (!shape || !record.data) continue;
    const auto object = InitHostControl(document, *shape);
    if (!object) continue;
    CreateOleObjectForShape(document, breakIo, *object, record);
    MarkOleProperty(*shape);
  }
}

}  // namespace inlet
