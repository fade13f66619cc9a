// What OLE objects and controls share on the host's side.
#pragma once

#include "platform/host/ole_object.h"
#include "platform/host/shape.h"

namespace inlet {

struct INTxHostDocument;

/// The shape's object as an OLE object; null when the host gives none.
ComPtr<INTxHostOleObject> InitHostControl(INTxHostDocument& document, INTxHostShape& shape);

/// Notes on the shape that it shows an object.
void MarkOleProperty(INTxHostShape& shape);

}  // namespace inlet
