// The one road by which the shape walker and the converters reach the rest of the import.
#pragma once

#include <optional>

#include "drawing/convert/picture_source.h"
#include "platform/host/shape.h"

namespace inlet {

namespace dml {
struct DmlShape;
struct TextBody;
struct GraphicData;
}  // namespace dml

namespace drawing {
struct ShapeStyle;
}

/// In EMU.
struct FrameExtent {
  uint64_t width = 0;
  uint64_t height = 0;
};

struct INDgDmlCallback : INDmlPictureSource {
  /// Makes a shape under `parent`, or places it in the text. A null `source` asks for the shape of
  /// the drawing's own frame. Null when the host made none.
  virtual drawing::AbstractShape* CreateShape(const dml::DmlShape* source,
                                              drawing::AbstractShape* parent) = 0;
  /// Tells the id by which the file's connectors know the shape.
  virtual void RegisterShape(drawing::AbstractShape& shape, uint32_t id) = 0;
  /// Called for the root of a tree once all of it is converted.
  virtual void FinishShape(drawing::AbstractShape& root) = 0;
  /// Called for each shape once it is converted. Equal looks of the import's shapes keep one copy.
  virtual void ShareLook(drawing::AbstractShape& shape) = 0;
  /// Names the existing shape that the next `CreateShape` is to refill.
  virtual void SetCurrentGroup(drawing::AbstractShape* shape) = 0;

  // Content that lives in parts of its own (`INTxDrawingCallBack`).

  virtual HRESULT ReadSmartArt(drawing::AbstractShape& shape, const dml::GraphicData& graphic) = 0;
  virtual HRESULT ReadInk(drawing::AbstractShape& shape, const dml::DmlShape& contentPart) = 0;
  virtual HRESULT ReadChart(drawing::AbstractShape& shape, const dml::GraphicData& graphic) = 0;
  /// Takes the style of an ink shape in capture mode, where it restyles the shape's brushes.
  virtual void ConvertInkBrush(drawing::AbstractShape& shape, const drawing::ShapeStyle& style) = 0;
  /// Writes the text of an a:txBody into a text-box story of the shape.
  virtual void ImportShapeText(const dml::TextBody& body, drawing::AbstractShape& shape) = 0;

  // The drawing that is being imported. Pasted children of a group have none.

  virtual FrameExtent GetFrameOffsets() = 0;
  virtual std::optional<ShapeRect> GetBoundsInTwips() = 0;

  /// Whether formatting is captured into a shape that the host already has.
  virtual bool IsImportModeClass2() = 0;
  virtual bool IsPastingIntoTarget() = 0;
  /// Whether the drawing is inline in a story that can show only pictures.
  virtual bool IsInFrameOfStoryKind() = 0;
  /// Whether existing shapes are refilled and none are made.
  virtual bool HasImportModeFlag800() = 0;

 protected:
  ~INDgDmlCallback() = default;
};

}  // namespace inlet
