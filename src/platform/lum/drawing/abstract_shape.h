// A node of a drawing's tree. The host makes every shape and owns it from then on, attached or
// not, so the links between shapes hold no references.
#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/lum/chart/chart.h"
#include "platform/lum/drawing/shape_properties.h"
#include "platform/lum/ink/ink.h"
#include "platform/lum/smartart/smartart.h"
#include "platform/os/stream.h"
#include "platform/os/text.h"
#include "platform/os/unknown.h"

namespace inlet::drawing {

enum class ModelType : uint32_t {
  Shape,
  Group,
  Canvas,               // its one child is the inner group that holds its shapes
  Container = 0x10001,  // holds the top-level shapes, and is not drawn
};

/// Whether a canvas is shown as one or only stands for a group.
enum class CanvasKind : uint8_t { Canvas, Group };

class AbstractShape;
using ShapesBySourceId = std::unordered_map<uint32_t, const AbstractShape*>;

/// Each shape also has the host's interface `INTxHostShape`.
class AbstractShape : public IUnknown {
 public:
  static constexpr GUID kIid = "{5B0E7C52-3A91-4D67-9C18-E2F4A6B7D930}"_guid;

  ShapeProperties& properties() { return m_properties; }
  const ShapeProperties& properties() const { return m_properties; }

  ModelType modelType() const { return m_modelType; }
  bool isGroup() const { return m_modelType == ModelType::Group || isCanvas(); }
  bool canHaveChildren() const { return isGroup(); }
  bool isCanvas() const { return m_modelType == ModelType::Canvas; }
  bool isPicture() const { return static_cast<bool>(m_properties.picture); }
  bool takesTextBoxProperties() const { return !isGroup() && !isPicture() && !isConnector(); }
  /// Whether the file calls the shape a text box.
  bool hasTextBox() const { return m_properties.textBox.value_or(false); }
  bool isConnector() const;
  void setConnector() { m_isConnectionShape = true; }

  CanvasKind canvasKind() const { return m_canvasKind; }
  void setCanvasKind(CanvasKind kind) { m_canvasKind = kind; }
  /// The shape that carries the fill and outline of a canvas, asked of it or of its inner group.
  AbstractShape* canvasBackground() const {
    return m_extras ? m_extras->canvasBackground : nullptr;
  }
  void setCanvasBackground(AbstractShape& background) {
    editExtras().canvasBackground = &background;
  }

  /// Whether the shape lies inside another shape.
  bool isChild() const { return m_parent && m_parent->m_modelType != ModelType::Container; }
  AbstractShape* parentShape() const { return m_parent; }
  const std::vector<AbstractShape*>& children() const;
  /// Takes the child away from the parent that it has.
  void addChild(AbstractShape& child);
  /// `order` holds each of the children once.
  void reorderChildren(std::vector<AbstractShape*> order) {
    editExtras().children = std::move(order);
  }

  /// The room that the shape has in its parent, in EMU; endless where the parent has no size.
  Size availableArea() const;

  // A chart, a diagram or ink that the shape holds, one of each at most. They are no children:
  // children are shapes. Setting one replaces the one that the shape had.

  const chart::NCTChartLayer* chartLayer() const {
    return m_extras ? m_extras->chartLayer.get() : nullptr;
  }
  chart::NCTChartLayer& setChartLayer();
  void removeChartLayer() {
    if (m_extras) m_extras->chartLayer.reset();
  }
  const smartart::SmartArt* smartArt() const {
    return m_extras ? m_extras->smartArt.get() : nullptr;
  }
  smartart::SmartArt& setSmartArt(smartart::SmartArtData data);
  bool isInk() const { return ink() != nullptr; }
  const ink::Ink* ink() const { return m_extras ? m_extras->ink.get() : nullptr; }
  /// Null unless the shape holds ink.
  ink::Ink* mutableInk() { return m_extras ? m_extras->ink.get() : nullptr; }
  void setInk(ink::Ink ink) { editExtras().ink = std::make_unique<ink::Ink>(std::move(ink)); }

  /// The id that the host gave the shape; unique in its document.
  uint32_t shapeId() const { return m_shapeId; }
  void setShapeId(uint32_t id) { m_shapeId = id; }
  /// Whether the id was applied to the shape for good, and not merely handed out by the host.
  bool isIdAssigned() const { return m_isIdAssigned; }
  void setIdAssigned(bool assigned) { m_isIdAssigned = assigned; }

  /// The id by which the file that the shape came from knows it.
  std::optional<uint32_t> sourceId() const { return m_sourceId; }
  void setSourceId(uint32_t id) { m_sourceId = id; }
  /// The VML shape type of a shape that was made for VML; none for any other.
  std::optional<int32_t> vmlShapeType() const {
    return m_isVmlTyped ? std::optional(m_vmlShapeType) : std::nullopt;
  }
  bool isVmlTypedShape() const { return m_isVmlTyped; }
  void setVmlShapeType(int32_t type) {
    m_vmlShapeType = type;
    m_isVmlTyped = true;
  }

  /// The graphic that an older program stored with the shape, as it is.
  const Bytes& gfxData() const;
  void setGfxData(Bytes data) { editExtras().gfxData = std::move(data); }

  /// Makes a connector name its shapes by `shapeId`, and removes an end that names none of them.
  void resolveConnections(const ShapesBySourceId& shapes);
  /// Gives the root of a tree its source id, and resolves the connectors below it within the tree.
  void finishSourceIds(uint32_t id);

  /// Data of the product's own that travels with the shape, as {type, data}, in the order given.
  const std::vector<std::pair<WStr, WStr>>& extData() const;
  void addExtDataToShape(WStr type, WStr data) {
    editExtras().extData.emplace_back(std::move(type), std::move(data));
  }

  // A legacy drawing object keeps the package that described it when it was last written, with
  // the key that the shape had then. Both are the host's.

  /// Changes whenever the shape is moved or resized.
  virtual WStr downRevKey() const = 0;
  /// Null when the shape keeps no package. The shape holds its own reference.
  virtual IStream* metroBlobStream() const = 0;

 protected:
  AbstractShape() = default;
  ~AbstractShape() = default;

  void setModelType(ModelType type) { m_modelType = type; }

 private:
  /// What few shapes have, so that the others do not pay for it.
  struct Extras {
    std::vector<AbstractShape*> children;  // only groups and the containers have any
    AbstractShape* canvasBackground = nullptr;
    std::unique_ptr<chart::NCTChartLayer> chartLayer;
    std::unique_ptr<smartart::SmartArt> smartArt;
    std::unique_ptr<ink::Ink> ink;
    Bytes gfxData;
    std::vector<std::pair<WStr, WStr>> extData;
  };

  Extras& editExtras();

  ShapeProperties m_properties;
  AbstractShape* m_parent = nullptr;
  std::unique_ptr<Extras> m_extras;
  std::optional<uint32_t> m_sourceId;
  uint32_t m_shapeId = 0;
  ModelType m_modelType = ModelType::Shape;
  int32_t m_vmlShapeType = 0;  // every shape of VML has one, so it is no extra
  CanvasKind m_canvasKind = CanvasKind::Canvas;
  bool m_isConnectionShape = false;
  bool m_isIdAssigned = false;
  bool m_isVmlTyped = false;
};

}  // namespace inlet::drawing
