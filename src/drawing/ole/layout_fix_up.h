// Puts a built VML shape that no plain VML shape can stand for, or one that shows an object, back
// on the page when the host asks for it.
#pragma once

#include <cstdint>

namespace inlet::vml {
class NVmlShape;
}
namespace inlet::drawing {
class AbstractShape;
}

namespace inlet {

class NTxDrawingImportState;
struct INTxImportSite;
struct INTxShapeLayout;

/// What the site's paste options say of the fix-up; 1 when the site says nothing.
uint32_t ReadHostObjectProperty22(INTxImportSite* site);
/// Whether the layout is locked in place or in size, or stands relative to a margin.
bool IsHostObjectInRange(INTxShapeLayout& layout);
/// Whether a plain VML shape can stand for the shape, and for each of the shapes in it.
bool ComputeDml2VmlGeometry(const drawing::AbstractShape& shape);

/// Relates the placed layout of a built shape to the page and applies its position again, in
/// imports that flag their shapes.
void FixUpPlacedLayout(NTxDrawingImportState& state, const vml::NVmlShape& shape,
                       INTxShapeLayout& layout);

}  // namespace inlet
