// The settings of the whole document.
#pragma once

#include "values/property.h"

namespace inlet {

struct INTxDocumentSettings : IUnknown {
  static constexpr GUID kIid = "{7B1D3459-647C-4E31-B968-965975674158}"_guid;

  /// Takes a property of properties/settings.h. The host adds its own reference to a block.
  virtual HRESULT SetValue(PropertyId id, PropertyValue value) = 0;
};

}  // namespace inlet
