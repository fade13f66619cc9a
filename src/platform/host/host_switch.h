// A switch of the host that must be off while the properties of a written paragraph are changed.
#pragma once

#include "platform/os/unknown.h"

namespace inlet {

struct INTxHostSwitch : IUnknown {
  static constexpr GUID kIid = "{1BCAFC8B-0D08-489B-A881-1B9C3941A9EB}"_guid;

  virtual bool IsOn() = 0;
  virtual HRESULT Toggle() = 0;
};

}  // namespace inlet
