// Converts a paragraph's frame and drop cap.
#pragma once

#include "values/property_bag.h"

namespace inlet {

class NTxDocumentImporter;

namespace wml {
struct FrameProperty;
}

/// The bag must have its style already. A body paragraph whose frame, with those of its styles,
/// comes to no frame at all gets nulls that cancel the styles' frames.
void ConvertParagraphFrame(NTxDocumentImporter& importer, const wml::FrameProperty* source,
                           bool isBodyParagraph, lum::NPropertyBagRef& paragraphBag);

}  // namespace inlet
