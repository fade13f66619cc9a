// Turns a parsed tree of DrawingML shapes into the drawing model. The callback makes, places and
// finishes every shape; the walker decides what is converted onto it, and in which order.
#pragma once

#include "drawing/dml_callback.h"
#include "platform/lum/dml/shape_tree.h"

namespace inlet {

class NDmlShapeWalker {
 public:
  explicit NDmlShapeWalker(INDgDmlCallback& callback) : m_callback(callback) {}

  /// Fails when nothing was built. Shapes that were made before a failure stay where they are.
  HRESULT ImportShape(const dml::DmlShape* source);
  /// Imports a diagram or a chart into the shape of the drawing's own frame.
  HRESULT ImportFrameContent(const dml::GraphicData& graphic);

 private:
  using Shape = drawing::AbstractShape;

  Shape* BuildDmlShape(const dml::DmlShape& source, Shape* parent);
  HRESULT ConvertByKind(const dml::DmlShape& source, Shape& shape);

  void ConvertDmlSp(const dml::NormalShape& source, Shape& shape);
  void ConvertDmlCxnSp(const dml::NormalShape& source, Shape& shape);
  void ConvertDmlPic(const dml::DmlPicture& source, Shape& shape);
  HRESULT ConvertDmlGrpSp(const dml::DmlGroupShape& source, Shape& group);
  HRESULT ConvertDmlGroup(const dml::DmlGroupShape& source, Shape& frame);
  HRESULT ConvertDmlCanvas(const dml::DmlCanvas& source, Shape& frame);
  HRESULT ConvertDmlGraphicFrame(const dml::GraphicFrame& source, Shape& shape);
  HRESULT ConvertDmlContentPart(const dml::DmlShape& source, Shape& shape);

  HRESULT ConvertDmlGraphicData(const dml::GraphicData& graphic, Shape& shape);
  /// The locks, the properties and the children of a group of either kind.
  HRESULT ConvertGroupContent(const dml::DmlGroupShape& source, Shape& group);
  HRESULT ConvertDmlGroupChildren(const dml::DmlGroupShape& source, Shape& group);
  void ConvertDmlCanvasFormatting(const dml::DmlCanvas& source, Shape& group);
  /// Gives the frame and its inner group the drawing's size. Returns that group, if there is one.
  Shape* ApplyDmlChildGeometry(Shape& frame);
  /// Makes the shape an empty picture, for a story that can show nothing else.
  void ApplyDmlPictureFill(const dml::DmlShape& source, Shape& shape);
  /// A root takes these from its wp:docPr instead.
  void ConvertChildNonVisualProps(const dml::DmlShape& source, Shape& shape);

  INDgDmlCallback& m_callback;
};

}  // namespace inlet
