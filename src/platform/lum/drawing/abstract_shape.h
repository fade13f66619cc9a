// A node of a drawing's tree. The host makes every shape and owns it from then on, attached or
// not, so the links between shapes hold no references.
#pragma once

#include <vector>

#include "platform/lum/drawing/shape_properties.h"
#include "platform/os/unknown.h"

namespace inlet::drawing {

enum class ModelType : uint32_t {
  Shape,
  Group,
  Canvas,
  Container = 0x10001,  // holds the top-level shapes, and is not drawn
};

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
  bool isPicture() const;

  /// Whether the shape lies inside another shape.
  bool isChild() const { return m_parent && m_parent->m_modelType != ModelType::Container; }
  AbstractShape* parentShape() const { return m_parent; }
  const std::vector<AbstractShape*>& children() const { return m_children; }
  /// Takes the child away from the parent that it has.
  void addChild(AbstractShape& child);

  /// The id that the host gave the shape; unique in its document.
  uint32_t shapeId() const { return m_shapeId; }
  void setShapeId(uint32_t id) { m_shapeId = id; }

 protected:
  ~AbstractShape() = default;

 private:
  ShapeProperties m_properties;
  ModelType m_modelType = ModelType::Shape;
  AbstractShape* m_parent = nullptr;
  std::vector<AbstractShape*> m_children;
  uint32_t m_shapeId = 0;
};

}  // namespace inlet::drawing
