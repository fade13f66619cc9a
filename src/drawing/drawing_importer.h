// The one object through which everything that is not text reaches the host during an import.
#pragma once

#include "customization/vba/container_reader.h"
#include "drawing/import_state.h"
#include "platform/os/storage.h"

namespace inlet {

namespace dml {
struct DmlGroupShape;
}

namespace wml {
struct ColorMapping;
struct WmlDrawing;
}  // namespace wml

class NTxDrawingImporter {
 public:
  NTxDrawingImporter(NTxDocumentImporter& importer, INTxDrawingCallBack& callback)
      : m_state(importer, callback) {}

  /// Anchors a drawing at the story's position. One that the story cannot hold is no failure.
  HRESULT ImportDrawing(const wml::WmlDrawing& drawing, NTxStoryContext& story,
                        const lum::NPropertyBagRef& runBag);
  /// Captures a drawing's formatting into a shape that the host has.
  HRESULT ImportGraphicShapeAt(INTxHostShape& target, const wml::WmlDrawing& drawing);
  /// Pastes each child of a group as a drawing of its own.
  HRESULT ImportGroupDrawing(const dml::DmlGroupShape& group, NTxStoryContext& story);
  /// Refills an existing shape. `frame` is the room that it took together with its effects.
  HRESULT ImportDrawingWithGroup(INTxHostShape& shape, const wml::WmlDrawing& drawing,
                                 std::optional<ShapeRect> frame);

  /// The colour of the page; only a plain open takes it.
  void ImportBackground(const ColorRecord& color);
  void ApplyColorSchemeMapping(const wml::ColorMapping& mapping);

  HRESULT GetMediaForRelationship(WStrView id, ComPtr<INTxHostMedia>& media) {
    return m_state.GetMediaForRelationship(id, media);
  }

  /// What the host holds for a picture that an equation names.
  HRESULT GetHostShapeForId(WStrView id, ComPtr<INTxHostMedia>& media) {
    return GetMediaForRelationship(id, media);
  }

  /// Learns from the macros the index of each form control, which the controls get at the end.
  void ReadVbaControlIndexes(IStorage& project, const ChargeUnpacked& charge);

  enum class Scope { Document, DrawingsOnly };
  /// Settles what needed the whole document, also after a failed read (finish/end_pass.cpp).
  void FinishDrawings(Scope scope);

 private:
  /// Outside a plain open, makes the imported shapes stack above those that the host has. That
  /// visits them all, so it waits for the first drawing: most inserts have none.
  void SeedShapeIdFromHost();

  NTxDrawingImportState m_state;
  bool m_isSeeded = false;
};

}  // namespace inlet
