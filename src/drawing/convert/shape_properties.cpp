#include "drawing/convert/shape_properties.h"

#include "drawing/convert/assign.h"
#include "drawing/convert/color.h"
#include "drawing/convert/effects.h"
#include "drawing/convert/fill.h"
#include "drawing/convert/geometry.h"
#include "drawing/convert/outline.h"
#include "drawing/convert/three_d.h"
#include "drawing/dml_callback.h"
#include "platform/host/line_shape.h"
#include "platform/lum/drawing/abstract_shape.h"
#include "values/twips.h"

namespace inlet {
namespace {

using drawing::AbstractShape;
using drawing::PresetShapeType;

drawing::Point ToPoint(dml::Offset offset) {
  return {static_cast<double>(offset.x), static_cast<double>(offset.y)};
}

drawing::Size ToSize(dml::Extent extent) {
  return {static_cast<double>(extent.cx), static_cast<double>(extent.cy)};
}

ShapeRect GetGeometryBounds(const drawing::ShapeProperties& shape) {
  const auto [x, y] = shape.offset.value_or(drawing::Point{});
  const auto [width, height] = shape.size.value_or(drawing::Size{});
  return {EmuToTwips(x), EmuToTwips(y), EmuToTwips(x + width), EmuToTwips(y + height)};
}

void ConvertGroupXfrm(const dml::GroupTransform2D& source, drawing::ShapeProperties& target) {
  if (source.childOffset) target.childOffset = ToPoint(*source.childOffset);
  if (source.childExtent) target.childExtents = ToSize(*source.childExtent);
}

bool IsLine(PresetShapeType preset) {
  return preset == PresetShapeType::Line ||
         (preset >= PresetShapeType::FirstConnector && preset <= PresetShapeType::LastConnector);
}

void ApplyPresetGeometry(const dml::PresetGeometry2D& source, AbstractShape& shape) {
  shape.properties().geometry = ConvertPresetGeometry(source);
  if (!IsLine(source.preset)) return;
  if (const auto line = Query<INTxHostLineShape>(&shape)) line->SetLineKind(LineKind::Line);
}

void ConvertForm(const dml::ShapeProperties& source, AbstractShape& shape,
                 INDgDmlCallback& callback) {
  if (source.transform) ConvertXfrmWithHostBounds(*source.transform, shape, callback);
  if (source.groupTransform) ConvertGroupXfrm(*source.groupTransform, shape.properties());
  if (source.presetGeometry) {
    ApplyPresetGeometry(*source.presetGeometry, shape);
  } else if (source.customGeometry) {
    shape.properties().geometry = ConvertCustomGeometry(*source.customGeometry);
  }
}

uint32_t MapFontRefIndex(uint32_t index) {
  if (index == dml::kMajorFont) return drawing::kMajorFont;
  return index == dml::kMinorFont ? drawing::kMinorFont : drawing::kNoFont;
}

drawing::StyleMatrixReference ConvertReference(const dml::StyleReference& source) {
  drawing::StyleMatrixReference reference{source.index};
  if (source.color.Good()) reference.color = ConvertDmlColor(source.color);
  return reference;
}

}  // namespace

void ConvertSpPr(const dml::ShapeProperties& source, AbstractShape& shape,
                 INDgDmlCallback& callback, bool isPicture) {
  if (!callback.IsImportModeClass2()) {
    ConvertForm(source, shape, callback);
  } else if (isPicture && shape.isPicture() && source.presetGeometry) {
    ApplyPresetGeometry(*source.presetGeometry, shape);
  }
  ConvertAppearance(source, shape.properties(), &callback);
}

void ConvertAppearance(const dml::ShapeProperties& source, drawing::ShapeProperties& target,
                       INDmlPictureSource* helper) {
  Assign(target.blackWhiteMode, source.blackWhiteMode);
  if (source.line) target.outline = ConvertDmlOutline(*source.line, helper);
  if (source.fill) target.fill = NDmlFillConverter(helper).ConvertDmlFill(*source.fill);
  if (source.effects) ConvertDmlEffectList(*source.effects, target.effects.Edit(), helper);
  if (source.scene3D) {
    target.scene3D = drawing::Scene3D{};
    ConvertScene3D(*source.scene3D, target.scene3D.Edit());
  }
  if (source.shape3D) {
    target.shape3D = drawing::Shape3D{};
    ConvertShape3D(*source.shape3D, target.shape3D.Edit());
  }
}

void ConvertXfrm(const dml::Transform2D& source, AbstractShape& shape, INDgDmlCallback& callback) {
  drawing::ShapeProperties& target = shape.properties();
  if (source.rotation) target.rotation = drawing::Angle{*source.rotation};
  Assign(target.flipHorizontal, source.flipHorizontal);
  Assign(target.flipVertical, source.flipVertical);
  target.offset = ToPoint(source.offset);
  const bool keepsSize = shape.isGroup() && !shape.isChild() && callback.HasImportModeFlag800();
  if (!keepsSize) target.size = ToSize(source.extent);
}

void ConvertXfrmWithHostBounds(const dml::Transform2D& source, AbstractShape& shape,
                               INDgDmlCallback& callback) {
  ConvertXfrm(source, shape, callback);
  if (!shape.isCanvas() || shape.isChild() || !callback.IsPastingIntoTarget()) return;
  if (const auto hostShape = Query<INTxHostShape>(&shape)) {
    hostShape->SetRectValue(
        callback.GetBoundsInTwips().value_or(GetGeometryBounds(shape.properties())));
  }
}

drawing::ShapeStyle ConvertDmlShapeStyle(const dml::DmlShapeStyle& source) {
  drawing::ShapeStyle style{ConvertReference(source.line), ConvertReference(source.fill),
                            ConvertReference(source.effect), ConvertReference(source.font)};
  style.fontReference.index = MapFontRefIndex(source.font.index);
  return style;
}

}  // namespace inlet
