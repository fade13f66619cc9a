// What one import knows about its drawings. Much of it is only noted while the text is read, and
// settled at the end. The host owns every shape named here.
#pragma once

#include <map>
#include <memory>
#include <set>

#include "customization/vba/control_attributes.h"
#include "drawing/drawing_callback.h"
#include "drawing/drawing_context.h"
#include "drawing/ole/ole_records.h"
#include "drawing/vml/shape_ids.h"
#include "platform/host/lists.h"
#include "platform/host/properties/records.h"
#include "platform/lum/drawing/abstract_shape.h"
#include "platform/lum/drawing/look_sharing.h"
#include "platform/os/storage.h"

namespace inlet {

class NTxImportMode;

namespace dml {
struct DmlShape;
}

namespace vml {
class NVmlShape;
}

class NTxDrawingImportState {
 public:
  struct MediaEntry {
    std::optional<lum::Part> part;  // where the bytes are, if they are in the package
    ComPtr<INTxHostMedia> media;
    bool isInLoader = false;
  };

  /// The existing shape that is refilled next.
  struct CurrentGroup {
    INTxHostShape* shape = nullptr;
    std::optional<ShapeRect> frame;  // the room that it took together with its effects
  };

  struct ConnectorRegistry {
    std::vector<drawing::AbstractShape*> connectors;  // those that are roots
    /// Each shape by its source id, in the order registered: of one id, the last counts.
    std::vector<std::pair<uint32_t, const drawing::AbstractShape*>> shapes;
  };

  /// A chain id of DrawingML text boxes, which holds within one reading of a part.
  struct ChainKey {
    uint32_t reading = 0;
    uint32_t id = 0;

    auto operator<=>(const ChainKey&) const = default;
  };
  /// A box that continues a chain, with its place in it.
  struct LinkedTextBox {
    uint32_t sequence = 0;
    INTxHostShape* shape = nullptr;
  };

  /// A level of a list whose bullet is a picture, which only the end of the import can give it.
  struct PictureBulletUse {
    int32_t level = 0;
    int32_t mediaCode = 0;
    INTxHostList* list = nullptr;  // the host keeps it
  };

  enum class Placement { Refused, AsWritten, Inline };

  NTxDrawingImportState(NTxDocumentImporter& importer, INTxDrawingCallBack& callback)
      : m_importer(importer), m_callback(callback) {}

  NTxDocumentImporter& GetImporter() const { return m_importer; }
  const NTxImportMode& GetImportMode() const;
  INTxDrawingCallBack& GetDrawingCallBack() const { return m_callback; }
  NTxDrawingContext& GetDrawingContext();

  // Whether the current story can hold a drawing. A refusal leaves a warning.

  /// `isPermitted` lets the shape into a note, a comment or a text box.
  bool CanPlaceShapeHere(bool isPermitted);
  Placement CanPlaceGraphicHere(bool isInline, bool isPictureLike);

  /// The one media of the relationship's target. Fails when the host made none.
  HRESULT GetMediaForRelationship(WStrView id, ComPtr<INTxHostMedia>& media);

  /// The extension data that the product keeps for the shape of that name, or null. A name that
  /// has none is asked again next time.
  const wml::CustomExtObjInfo* LookUpCustomExtObjInfoByName(const dml::DmlShape& shape);
  const wml::CustomExtObjInfo* LookUpCustomExtObjInfo(const WStr& key);
  /// The product's own values of a VML shape, by its spid; null without them.
  const wml::CustomShapeInfo* LookUpCustomShapeInfo(const WStr& spid);

  // DrawingML text boxes. A chain keeps the first head that names it.

  void AddDmlChainHead(uint32_t id, INTxHostShape& shape);
  void AddDmlLinkedTextBox(uint32_t id, uint32_t sequence, INTxHostShape& shape);

  INTxHostShape* targetShape = nullptr;  // takes the captured formatting
  CurrentGroup currentGroup;
  INTxHostShape* currentTopShape = nullptr;  // the root of the drawing that is being imported

  int32_t zOrderBase = 0;     // just above the shapes that the host had
  int32_t insertedCount = 0;  // of the shapes that took consecutive places from the base on

  std::map<std::string, MediaEntry> mediaRegistry;  // by `GetPartUrl`
  drawing::LookSharing looks;                       // of DrawingML shapes
  ConnectorRegistry connectorRegistry;
  std::vector<INTxHostShape*> shapesForHost;
  std::vector<drawing::AbstractShape*> groupBoundsShapes;
  std::optional<ColorRecord> backgroundColor;
  ControlIndexMap vbaControlIndexes;  // as the macros declare the form controls
  std::map<WStr, OleObjectRecord, std::less<>> oleObjects;  // by the id of their shape
  std::map<WStr, ControlEntry, std::less<>> controls;       // by the id of their shape
  std::map<ChainKey, INTxHostShape*> dmlChainHeads;
  std::map<ChainKey, std::vector<LinkedTextBox>> dmlLinkedTextBoxes;  // in the order met
  std::map<WStr, wml::CustomExtObjInfo> customExtObjects;             // by shape name or id
  std::map<WStr, std::vector<PictureBulletUse>> pictureBulletUses;    // by relationship id
  std::map<WStr, lum::Part> pictureBulletPictures;                    // the first part of an id

  // Of VML.

  NTxVmlShapeIds shapesById;
  /// The text box of each shape that names the next of its chain.
  std::vector<std::pair<WStr, INTxHostShape*>> vmlTextBoxLinks;
  std::map<WStr, std::shared_ptr<const vml::NVmlShape>, std::less<>> vmlShapesById;
  std::vector<INTxHostShape*> pendingVmlShapes;  // each once, in the order handed over
  std::set<INTxHostShape*> pendingVmlShapeSet;   // of those that the host had
  std::vector<WStr> keptStrings;                 // each once, in the order kept
  std::set<WStr, std::less<>> keptStringSet;
  std::map<WStr, wml::CustomShapeInfo, std::less<>> customShapes;  // by spid

  void AddShapeToIdList(WStrView id, INTxHostShape& shape);
  INTxHostShape* GetFirstShapeForId(WStrView id) const;
  /// The first record of an id holds.
  void RegisterOleObject(OleObjectRecord record);
  /// Only for a shape of that id that is already made, and only once.
  void RegisterControl(ControlEntry entry);
  const OleObjectRecord* FindOleRecordForShape(WStrView id) const;

 private:
  /// The relationship that was asked for last, and its entry of the media registry.
  struct LastMedia {
    uint32_t reading = 0;
    WStr id;
    MediaEntry* entry = nullptr;
  };

  NTxDocumentImporter& m_importer;
  INTxDrawingCallBack& m_callback;
  std::optional<NTxDrawingContext> m_context;
  LastMedia m_lastMedia;
};

}  // namespace inlet
