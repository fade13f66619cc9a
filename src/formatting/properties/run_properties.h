// Converts the properties of a run, a paragraph's mark, a style or a list level into a run bag.
#pragma once

#include "values/property_bag.h"

namespace inlet {

class NDxDocument;

namespace wml {
struct RunPr;
}

/// Lays the properties over those of `target`; the ones before a tracked change become its parent.
/// E_FAIL, and no change, when `source` is null or empty or `target` is null.
HRESULT ConvertRunProperties(NDxDocument& document, const wml::RunPr* source,
                             lum::NPropertyBagRef& target);

}  // namespace inlet
