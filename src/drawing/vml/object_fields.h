// The field that an inline VML object or shape stands in: EMBED, LINK or SHAPE.
#pragma once

#include "content/fields/field_types.h"
#include "values/property_bag.h"

namespace inlet::vml {
class NVmlShape;
}

namespace inlet {

class NTxDrawingImportState;
class NTxStoryContext;

/// `Unknown` for a shape that stands in no field.
FieldType DecideWrappingField(const NTxDrawingImportState& state, const vml::NVmlShape& shape);
/// Writes the field's begin, code and separator.
void BeginWrappingField(NTxDrawingImportState& state, const vml::NVmlShape& shape, FieldType type,
                        NTxStoryContext& story, const lum::NPropertyBagRef& runBag);
void EndWrappingField(NTxDrawingImportState& state, NTxStoryContext& story,
                      const lum::NPropertyBagRef& runBag);
/// In an insert, the LINK field that the document put around a linked object takes its options.
void SetOleLinkOptions(NTxDrawingImportState& state, const vml::NVmlShape& shape,
                       NTxStoryContext& story);

}  // namespace inlet
