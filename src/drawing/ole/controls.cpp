// ActiveX controls.

#include <set>

#include "customization/activex/create_control.h"
#include "drawing/import_state.h"
#include "drawing/ole/host_object.h"
#include "drawing/ole/object_creation.h"
#include "platform/host/drawing_layer.h"
#include "platform/os/little_endian.h"

namespace inlet {
namespace {

constexpr WStrView kControlNameStream = u"\3OCXNAME";

/// The first shape of the id that is no child: a control stands on a shape of its own.
INTxHostShape* FindShapeForControl(const NTxDrawingImportState& state, WStrView id) {
  return state.shapesById.Find(
      id, [](INTxHostShape& shape) { return !shape.GetDrawingShape().isChild(); });
}

/// The smallest index that neither the macros nor an earlier control has taken.
int32_t CountControls(std::set<int32_t>& used) {
  int32_t index = 0;
  while (used.contains(index)) ++index;
  used.insert(index);
  return index;
}

void BuildHostControl(INTxHostDrawingLayer& layer, ControlRecord& record, INTxHostShape& shape) {
  INTxHostControlSite* site = layer.GetControlSite();
  ComPtr<INTxHostObjectFactory> factory;
  if (!site || Failed(site->GetObjectFactory(factory)) || !factory) return;
  CreateActiveXControl(record, shape, *factory, site);
}

/// Writes the control's name into the storage that the host loaded it from, so that the host can
/// tell the macros which control it is.
void WriteControlClassName(const ControlEntry& entry, INTxHostOleObject& object) {
  const auto storage = Query<IStorage>(entry.record->persistedData.Get());
  const WStr& name = entry.data->ClassId();
  if (entry.record->persistenceKind != PersistenceKind::Storage || name.empty() || !storage) return;
  ComPtr<IStream> stream;
  if (Failed(storage->OpenStream(kControlNameStream, stream)) || !stream) {
    if (Failed(storage->CreateStream(kControlNameStream, stream))) return;
    WStr text = name;
    text.push_back(u'\0');
    stream->Write(AsBytes(text));
  }
  object.NotifyStorageChanged();
  object.SetObjectFlags(ole_object_flag::kNamedControl);
}

}  // namespace

void CreateControls(NTxDrawingImportState& state) {
  std::set<int32_t> used;
  for (const auto& [name, index] : state.vbaControlIndexes) used.insert(index);
  INTxHostDrawingLayer* layer = state.GetDrawingContext().GetLayer();

  for (auto& [id, entry] : state.controls) {
    INTxHostShape* shape = FindShapeForControl(state, id);
    if (!shape || !entry.data) continue;
    if (entry.record && layer) BuildHostControl(*layer, *entry.record, *shape);

    ComPtr<IUnknown> made;
    const auto objectShape = Query<INTxHostObjectShape>(shape);
    if (!objectShape || Failed(objectShape->GetObject(made))) continue;
    const auto object = Query<INTxHostOleObject>(made.Get());
    if (!object) continue;

    const auto known = state.vbaControlIndexes.find(entry.data->ClassId());
    object->SetControlIndex(known != state.vbaControlIndexes.end() ? known->second
                                                                   : CountControls(used));
    if (entry.record) {
      WriteControlClassName(entry, *object);
      entry.record->persistedData = nullptr;
    }
    MarkOleProperty(*shape);
  }
}

}  // namespace inlet
