// Carries a shape's name, description, hyperlink and locks onto the shape.
#pragma once

#include "platform/lum/dml/non_visual.h"

namespace inlet {

namespace drawing {
class AbstractShape;
}
struct INDgDmlCallback;

void ConvertNonVisualProps(const dml::NvDrawingPr& source, drawing::AbstractShape& shape,
                           INDgDmlCallback& callback);

// Each also sets what its element holds beside the locks.

void ApplySpLocks(const dml::NvShapeDrawingPr& source, drawing::AbstractShape& shape);
void ApplyPicLocks(const dml::NvPictureDrawingPr& source, drawing::AbstractShape& shape);
void ApplyCxnSpLocks(const dml::NvCxnShapeDrawingPr& source, drawing::AbstractShape& shape);
void ApplyGrpSpLocks(const dml::NvGroupShapeDrawingPr& source, drawing::AbstractShape& shape);
/// For a frame inside a group.
void ApplyGraphicFrameLocks(const dml::NvGraphicFrameDrawingPr& source,
                            drawing::AbstractShape& shape);
/// For the frame of a whole drawing.
void ApplyDrawingFrameLocks(const dml::NvGraphicFrameDrawingPr& source,
                            drawing::AbstractShape& shape);

}  // namespace inlet
