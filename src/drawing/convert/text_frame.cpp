#include "drawing/convert/text_frame.h"

#include "drawing/convert/assign.h"
#include "drawing/convert/geometry.h"
#include "drawing/convert/three_d.h"

namespace inlet {
namespace {

void CopyPlainAttributes(const dml::TextBodyPr& source, drawing::TextFrameProperties& frame) {
  Assign(frame.insets, source.insets);
  Assign(frame.anchor, source.anchor);
  Assign(frame.verticalOverflow, source.verticalOverflow);
  Assign(frame.horizontalOverflow, source.horizontalOverflow);
  Assign(frame.wrap, source.wrap);
  Assign(frame.columnCount, source.columnCount);
  Assign(frame.columnSpacing, source.columnSpacing);
  Assign(frame.spaceFirstAndLastParagraph, source.spaceFirstAndLastParagraph);
  Assign(frame.rightToLeftColumns, source.rightToLeftColumns);
  Assign(frame.fromWordArt, source.fromWordArt);
  Assign(frame.anchorCenter, source.anchorCenter);
  Assign(frame.forceAntiAlias, source.forceAntiAlias);
  Assign(frame.compatibleLineSpacing, source.compatibleLineSpacing);
}

}  // namespace

void ConvertDmlTextBodyProps(const dml::TextBodyPr& source, drawing::TextFrameProperties& frame,
                             TextFrameOptions options) {
  if (source.rotation) frame.rotation = drawing::Angle{*source.rotation};
  if (source.vertical) {
    frame.vertical =
        options.eastAsianFlow ? drawing::TextVerticalType::EastAsianFlow : *source.vertical;
  }
  CopyPlainAttributes(source, frame);

  if (options.isCapture && frame.upright) frame.upright = false;
  Assign(frame.upright, source.upright);

  if (source.textWarp) frame.textWarp = ConvertTextWarp(*source.textWarp);
  Assign(frame.autofit, source.autofit);
  if (source.autofit == drawing::AutofitKind::Normal) {
    Assign(frame.fontScale, source.fontScale);
    Assign(frame.lineSpacingReduction, source.lineSpacingReduction);
  }
  if (source.scene3D) ConvertScene3D(*source.scene3D, frame.scene3D.Edit());
  if (source.shape3D) ConvertShape3D(*source.shape3D, frame.shape3D.Edit());
  if (source.flatText) {
    frame.flatText = true;
    AssignAs<double>(frame.flatTextZ, source.flatText->z);
  }
}

}  // namespace inlet
