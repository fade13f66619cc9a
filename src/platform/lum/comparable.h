// An object in a property bag that can be equal to another without being the same object.
#pragma once

#include "platform/os/unknown.h"

namespace inlet::lum {

struct ILumUnknownDtdCompare : IUnknown {
  static constexpr GUID kIid = "{4AFB92F6-0B9E-4D39-ADF4-65D12A12AF08}"_guid;

  /// True when `other`, which may be null, is of the same class and holds the same value.
  virtual bool Compare(IUnknown* other) = 0;
};

}  // namespace inlet::lum
