// A w:pict or w:object as it is parsed: its shapes and shape types, the OLE object and the control
// that it shows, in the order of the file. The OLE object and the control can be taken away.
#pragma once

#include <memory>
#include <variant>

#include "platform/lum/vml/shape.h"

namespace inlet::vml {

/// 0 when the link names no picture kind that it keeps.
enum class VmlOleLinkType : int32_t { None = 0, Bitmap = 1, Picture = 2, EnhancedMetafile = 3 };
/// A link is brought up to date on call unless it says always.
enum class VmlOleUpdateMode : int32_t { Always = 0, OnCall = 1 };

/// o:OLEObject.
class NVmlOleData {
 public:
  bool Link() const { return isLink; }
  /// The link's target: a file, optionally "!" and an item. Set once the link is resolved.
  const WStr& LinkStr() const { return linkStr; }
  void SetLinkStr(WStr text) { linkStr = std::move(text); }
  VmlOleLinkType LinkType() const { return linkType; }
  VmlOleUpdateMode UpdateMode() const { return updateMode; }
  /// `DrawAspect` as written: "Content" or "Icon".
  const WStr& AspectType() const { return drawAspect; }
  const WStr& ProgId() const { return progId; }
  const WStr& ShapeIdStr() const { return shapeId; }
  const WStr& ObjectId() const { return objectId; }
  const WStr& Rid() const { return relationshipId; }
  /// o:FieldCodes, untrimmed.
  const WStr& FieldCodes() const { return fieldCodes; }
  bool Locked() const { return locked; }

  bool isLink = false;  // `Type` is "Link"
  WStr progId;
  WStr shapeId;
  WStr drawAspect;
  WStr objectId;
  WStr relationshipId;
  VmlOleUpdateMode updateMode = VmlOleUpdateMode::OnCall;
  VmlOleLinkType linkType = VmlOleLinkType::None;
  bool locked = false;
  WStr fieldCodes;
  WStr linkStr;
};

/// w:control: an ActiveX control that a shape shows.
class NVmlCtrolData {
 public:
  /// The control's name, w:name.
  const WStr& ClassId() const { return name; }
  /// The id of the shape that shows it.
  const WStr& ShapeId() const { return shapeId; }
  /// The relationship to the control's part.
  const WStr& BinRid() const { return relationshipId; }

  WStr name;
  WStr shapeId;
  WStr relationshipId;
};

enum class PictureItemType : int32_t { Shape = 1, Ole = 2, Control = 3 };

/// One item of a picture.
class NVmlPictureData {
 public:
  explicit NVmlPictureData(std::shared_ptr<NVmlShape> shape) : m_item(std::move(shape)) {}
  explicit NVmlPictureData(std::unique_ptr<NVmlOleData> ole) : m_item(std::move(ole)) {}
  explicit NVmlPictureData(std::unique_ptr<NVmlCtrolData> control) : m_item(std::move(control)) {}

  PictureItemType Type() const { return static_cast<PictureItemType>(m_item.index() + 1); }
  std::shared_ptr<NVmlShape> GetShapePtr() const;
  /// Null when it is no OLE object, or was taken already.
  std::unique_ptr<NVmlOleData> DetachOle();
  std::unique_ptr<NVmlCtrolData> DetachCtrol();

 private:
  std::variant<std::shared_ptr<NVmlShape>, std::unique_ptr<NVmlOleData>,
               std::unique_ptr<NVmlCtrolData>>
      m_item;
};

class NVmlPicture {
 public:
  size_t Count() const { return m_items.size(); }
  NVmlPictureData& Get(size_t index) { return m_items.at(index); }
  void Add(NVmlPictureData item) { m_items.push_back(std::move(item)); }

 private:
  std::vector<NVmlPictureData> m_items;
};

/// o:rules: how the ends of connectors and the like follow the shapes that they join.
struct NVmlRule {
  WStr id;
  WStr type;
  WStr idRef;
  WStr how;
};

/// o:shapelayout: the blocks of shape ids that the document uses, and the rules between shapes.
struct NVmlShapeLayout {
  std::vector<uint32_t> idMap;  // o:idmap's `data`, in the order written
  std::vector<std::pair<uint32_t, uint32_t>> regroupTable;  // (new, old)
  std::vector<NVmlRule> rules;
};

}  // namespace inlet::vml
