// The text of a VML shape: how it sits in the shape, which become the host shape's own
// properties, and the story that holds it.
#pragma once

#include <cstdint>

namespace inlet::vml {
class NVmlShape;
}

namespace inlet::wml {
struct CustomShapeInfo;
}

namespace inlet {

class NTxDrawingImportState;
struct INTxHostShape;

int32_t MapVmlTextAnchor(int32_t value);
int32_t MapVmlLayoutFlow(int32_t value);
int32_t MapVmlTextDirection(int32_t value);

/// Everything of the shape's text box, also of a shape that has no style.
/// `custom` are the product's own values of the shape, or null.
void ApplyOrvTextBox(NTxDrawingImportState& state, const vml::NVmlShape& shape,
                     const wml::CustomShapeInfo* custom, INTxHostShape& hostShape);

}  // namespace inlet
