/*
 * Answers, while drawings are read, whether the current story can hold one and which host object
 * or extra data an id stands for. Lookups go to a map first and to the callback only on a miss.
 * The pointers handed out lead into std::map nodes, which stay put while other entries are added.
 * OLE objects and controls are merely recorded here, and a control is taken only if its shape was
 * added to the id list before it.
 */
#include "drawing/import_state.h"

#include "framework/importer.h"
#include "framework/insertion_frame_check.h"
#include "framework/warning_collector.h"
#include "platform/lum/dml/shape_tree.h"
#include "platform/lum/vml/picture.h"

namespace inlet {
namespace {

// Both placement checks ask this, so in these modes neither the text box nor the story is examined
// and no warning is left.
bool IsPlacementFree(const NTxImportMode& mode) {
  return mode.IsOpenMode() || mode.IsHostManagedInsert();
}

}  // namespace

const NTxImportMode& NTxDrawingImportState::GetImportMode() const {
  return m_importer.GetImportMode();
}

NTxDrawingContext& NTxDrawingImportState::GetDrawingContext() {
  return m_context ? *m_context : m_context.emplace(m_importer);
}

bool NTxDrawingImportState::CanPlaceShapeHere(bool isPermitted) {
  if (IsPlacementFree(GetImportMode())) return true;

  ImportWarning warning = ImportWarning::ObjectInResizableTextBox;
  // This test comes before `isPermitted`, so even a permitted shape is refused in a resizable or
  // rotated text box.
  if (!IsResizableOrRotatedTextBox(m_importer)) {
    if (isPermitted || IsItemAllowedInCurrentStory(m_importer, StoryItem::Drawing)) return true;
    warning = GetImportMode().IsModeClass01() ? ImportWarning::PastedDrawingsLost
                                              : ImportWarning::DrawingCannotBePlaced;
  }
  m_importer.GetWarningCollector().AddImportWarning(warning);
  return false;
}

NTxDrawingImportState::Placement NTxDrawingImportState::CanPlaceGraphicHere(bool isInline,
                                                                            bool isPictureLike) {
  if (!CanPlaceShapeHere(isPictureLike)) return Placement::Refused;
  if (!isPictureLike) return Placement::AsWritten;
  // Placement is already granted here. If the story itself allows no drawing, only `isPictureLike`
  // let the graphic in, and it may then stand only in the line: with `isInline` false the answer
  // is still Inline, whereas in an open mode it is AsWritten.
  const bool canFloat = IsPlacementFree(GetImportMode()) ||
                        IsItemAllowedInCurrentStory(m_importer, StoryItem::Drawing);
  return isInline || !canFloat ? Placement::Inline : Placement::AsWritten;
}

HRESULT NTxDrawingImportState::GetMediaForRelationship(WStrView id, ComPtr<INTxHostMedia>& media) {
  // Within one reading of a part, an id names the same target each time.
  const uint32_t reading = m_callback.GetPartReading();
  const bool isLast = m_lastMedia.entry && m_lastMedia.reading == reading && m_lastMedia.id == id;
  bool isNew = false;
  if (!isLast) {
    // The key is the target's URL, so two ids that lead to the same target share one entry and one
    // media.
    const auto place = mediaRegistry.try_emplace(m_callback.GetPartUrl(id));
    isNew = place.second;
    m_lastMedia = {reading, WStr(id), &place.first->second};
  }
  MediaEntry& entry = *m_lastMedia.entry;
  // A new entry is filled once, even if the host makes no media. A later request then finds it
  // with null media and fails without trying again.
  if (isNew) {
    RelationshipTarget target = m_callback.ResolveRelationship(id);
    auto made = GetDrawingContext().CreateMediaForTarget(target.url, currentTopShape);
    entry = {std::move(target.part), std::move(made.media), made.isInLoader};
  } else if (entry.media && entry.isInLoader) {
    GetDrawingContext().RegisterLinkedMedia(*entry.media, currentTopShape);
  }
  media = entry.media;
  return media ? S_OK : E_FAIL;
}

const wml::CustomExtObjInfo* NTxDrawingImportState::LookUpCustomExtObjInfoByName(
    const dml::DmlShape& shape) {
  // A shape without a name of its own must not get the data of every other such shape.
  return shape.GetName().empty() ? nullptr : LookUpCustomExtObjInfo(shape.GetName());
}

const wml::CustomExtObjInfo* NTxDrawingImportState::LookUpCustomExtObjInfo(const WStr& key) {
  if (const auto found = customExtObjects.find(key); found != customExtObjects.end()) {
    return &found->second;
  }
  wml::CustomExtObjInfo record;
  if (Failed(m_callback.GetCustomExtObjInfo(key, record))) return nullptr;
  return &customExtObjects.emplace(key, std::move(record)).first->second;
}

void NTxDrawingImportState::AddDmlChainHead(uint32_t id, INTxHostShape& shape) {
  // With the reading in the key, id 3 in two readings makes two chains.
  dmlChainHeads.try_emplace({m_callback.GetPartReading(), id}, &shape);
}

void NTxDrawingImportState::AddDmlLinkedTextBox(uint32_t id, uint32_t sequence,
                                                INTxHostShape& shape) {
  dmlLinkedTextBoxes[{m_callback.GetPartReading(), id}].push_back({sequence, &shape});
}

const wml::CustomShapeInfo* NTxDrawingImportState::LookUpCustomShapeInfo(const WStr& spid) {
  if (spid.empty()) return nullptr;
  if (const auto found = customShapes.find(spid); found != customShapes.end()) {
    return &found->second;
  }
  wml::CustomShapeInfo record;
  if (Failed(m_callback.GetCustomShapeInfo(spid, record))) return nullptr;
  return &customShapes.emplace(spid, std::move(record)).first->second;
}

void NTxDrawingImportState::AddShapeToIdList(WStrView id, INTxHostShape& shape) {
  shapesById.Add(id, shape);
}

INTxHostShape* NTxDrawingImportState::GetFirstShapeForId(WStrView id) const {
  return shapesById.FindFirst(id);
}

void NTxDrawingImportState::RegisterOleObject(OleObjectRecord record) {
  if (!record.data) return;
  // `std::move` only casts, so the key can still be read from `record.data`; the record is moved
  // when a new entry is really made.
  oleObjects.try_emplace(record.data->ShapeIdStr(), std::move(record));
}

void NTxDrawingImportState::RegisterControl(ControlEntry entry) {
  if (!entry.data || !GetFirstShapeForId(entry.data->ShapeId())) return;
  controls.try_emplace(entry.data->ShapeId(), std::move(entry));
}

const OleObjectRecord* NTxDrawingImportState::FindOleRecordForShape(WStrView id) const {
  const auto found = oleObjects.find(id);
  return found == oleObjects.end() ? nullptr : &found->second;
}

}  // namespace inlet
