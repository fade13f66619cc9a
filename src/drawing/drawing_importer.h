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

namespace vml {
class NVmlPicture;
class NVmlShape;
struct NVmlShapeLayout;
}  // namespace vml

class NTxVmlImporter;

class NTxDrawingImporter {
 public:
  NTxDrawingImporter(NTxDocumentImporter& importer, INTxDrawingCallBack& callback);
  ~NTxDrawingImporter();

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

  /// The shapes, objects and controls of a w:pict or w:object. Always succeeds.
  HRESULT ImportVmlPicture(vml::NVmlPicture& picture, NTxStoryContext& story,
                           const lum::NPropertyBagRef& runBag);
  /// Captures the first shape of a picture into a shape that the host has.
  HRESULT ImportVmlPictureAt(INTxHostShape& target, vml::NVmlPicture& picture);

  /// The colour and picture of the page; only a plain open takes them.
  void ImportBackground(const ColorRecord& color, std::shared_ptr<vml::NVmlShape> shape);
  /// Only a plain open takes the document's default shape.
  void ImportShapeDefaults(std::shared_ptr<vml::NVmlShape> shape);
  void ImportShapeLayouts(const std::shared_ptr<vml::NVmlShapeLayout>& main,
                          const std::shared_ptr<vml::NVmlShapeLayout>& header);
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

  NTxVmlImporter& GetVmlImporter();

  NTxDrawingImportState m_state;
  std::unique_ptr<NTxVmlImporter> m_vmlImporter;  // made on first use
  bool m_isSeeded = false;
};

}  // namespace inlet
