// The host's drawing layer, which makes every shape, layout and media, and the way to it.
#pragma once

#include "platform/host/shape_layout.h"
#include "platform/lum/drawing/media.h"
#include "platform/lum/vml/acceptor.h"

namespace inlet {

struct INTxHostControlSite;
struct INTxHostDocument;
struct INTxHostRange;

enum class ShapeLayer { Main = 0, HeaderFooter = 1 };

/// What is to become of a new shape that the host does not put into a group itself.
struct ShapeDestination {
  ShapeLayer layer = ShapeLayer::Main;
  bool isInline = false;
  bool hasShapeParent = false;  // the caller adds it to a shape, so it joins no layer
};

/// What a VML shape is made as: its shape type, and whether it is a group of others.
struct VmlShapeKind {
  int32_t type = 0;
  bool isGroup = false;
};

/// The top-level shapes of one layer, from the back to the front.
struct INTxHostShapeList : IUnknown {
  virtual int32_t GetCount() = 0;
  virtual HRESULT GetItem(int32_t index, ComPtr<INTxHostShape>& shape) = 0;

  /// Moves are made between these two calls, and take effect at the second.
  virtual HRESULT BeginReorder() = 0;
  virtual HRESULT MoveItem(INTxHostShape& shape, int32_t index) = 0;
  virtual HRESULT EndReorder() = 0;
};

struct INTxHostLayerItem : IUnknown {
  virtual INTxHostShapeList* GetShapeList() = 0;
  /// Where the layer's shapes stand in the document's shape order.
  virtual int32_t GetPositionValue() = 0;
};

struct INTxHostDrawingLayer : IUnknown {
  static constexpr GUID kIid = "{9D4C1A73-62E8-4B05-8F3D-71A5C0E9B246}"_guid;
  using AbstractShape = drawing::AbstractShape;

  virtual HRESULT CreateHostShape(const ShapeDestination& destination, AbstractShape*& shape) = 0;
  virtual HRESULT CreateHostGroup(const ShapeDestination& destination, AbstractShape*& group) = 0;
  virtual HRESULT CreateCanvas(ShapeLayer layer, AbstractShape*& canvas) = 0;
  /// Both refuse a parent that cannot have children.
  virtual HRESULT CreateChildShape(AbstractShape& parent, AbstractShape*& shape) = 0;
  virtual HRESULT CreateChildGroup(AbstractShape& parent, AbstractShape*& group) = 0;
  /// A shape that knows its VML type. It has no id until the import gives it one, so that the
  /// ids that the document gives its shapes are still free. `parent` is a group or the inner
  /// group of a canvas.
  virtual HRESULT CreateShapeFromVml(VmlShapeKind kind, AbstractShape& parent,
                                     AbstractShape*& shape) = 0;
  virtual HRESULT CreateTopLevelVmlShape(VmlShapeKind kind, const ShapeDestination& destination,
                                         AbstractShape*& shape) = 0;

  /// Refuses a range other than one anchor character of the kind named.
  virtual HRESULT CreateAnchoredShape(INTxHostRange& range, bool isInline,
                                      ComPtr<INTxShapeLayout>& layout) = 0;
  virtual HRESULT SetShapeExtent(INTxHostShape& shape, LayoutExtent extent) = 0;
  virtual HRESULT NewSizeInfo(ComPtr<INTxHostSizeInfo>& info) = 0;
  virtual HRESULT NewHorizontalRuleInfo(ComPtr<INTxHostRuleInfo>& info) = 0;

  virtual INMediaManage* GetMediaManager() = 0;
  /// Where the document's shape defaults go.
  virtual vml::INDrawingDataMgr* GetDrawingDataManager() = 0;
  virtual INTxHostLayerItem* GetLayerItem(ShapeLayer layer) = 0;
  /// The shape whose fill is the colour of the page.
  virtual AbstractShape* GetBackgroundShape() = 0;
  /// Through which the controls of the layer's shapes are made; no reference is added.
  virtual INTxHostControlSite* GetControlSite() = 0;

  /// Gives a shape the text of its box, a range of the text-box collection that the shape keeps.
  /// Refuses a range of another collection, and a shape that has its text already.
  virtual HRESULT AttachTextBoxStory(INTxHostShape& shape, INTxHostRange& story) = 0;
  /// Lets the text of one box flow on into another. Refuses a link that would fork a chain, join
  /// two chains at one box, or close a ring.
  virtual HRESULT LinkTextBoxes(INTxHostShape& shape, INTxHostShape& next) = 0;
};

/// A service of the application, not of one document.
struct INTxHostDrawingService : IUnknown {
  static constexpr GUID kIid = "{464115B4-03AF-48DE-828E-4AEEB9ADD008}"_guid;

  /// Hands over the inserted shapes that the host asked to hear of.
  virtual HRESULT RegisterImportedShapes(std::span<INTxHostShape* const> shapes,
                                         INTxHostDocument& document) = 0;
  /// Settles the VML shapes of an import; `isInsert` when they went into existing text.
  virtual HRESULT ProcessPendingShapes(std::span<INTxHostShape* const> shapes,
                                       INTxHostDocument& document, bool isInsert) = 0;
  /// Keeps a text that the document's shapes refer to.
  virtual HRESULT AddKeptString(INTxHostDocument& document, WStrView text) = 0;
};

/// The order of the document's shape ids, by the position of their layer.
struct INTxHostShapeOrder : IUnknown {
  static constexpr GUID kIid = "{3B9E5D41-7C2A-4F86-A1D3-58E0B6C4F927}"_guid;

  virtual HRESULT BeginImport() = 0;
  /// The ids inserted next go to this position.
  virtual HRESULT Begin(int32_t position) = 0;
  virtual HRESULT Insert(uint32_t id, int32_t position) = 0;
  virtual bool HasPosition(int32_t position) = 0;
  /// -1 when there is none.
  virtual int32_t GetPositionEntry(int32_t position) = 0;
};

/// The second interface of the drawing service.
struct INTxHostDrawingLayerFactory : IUnknown {
  static constexpr GUID kIid = "{961C5239-AB30-402D-8C6B-A278C887A3A3}"_guid;

  virtual HRESULT GetDrawingLayer(INTxHostDocument& document,
                                  ComPtr<INTxHostDrawingLayer>& layer) = 0;
};

/// Offered by a host that loads linked pictures itself, in its own time.
struct INTxHostLinkLoader : IUnknown {
  static constexpr GUID kIid = "{DE95631D-35A2-40D3-B3B1-1C62D9735FF8}"_guid;

  virtual bool CanLoad(WStrView url) = 0;
  /// With an empty `url`, names one more shape that shows a media already registered.
  virtual HRESULT RegisterLinkedMedia(WStrView url, INTxHostMedia& media, INTxHostShape* shape) = 0;
};

}  // namespace inlet
