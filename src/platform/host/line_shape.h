// The interface by which the host learns that a shape is a line, to be edited by its two ends.
#pragma once

#include "platform/os/unknown.h"

namespace inlet {

enum class LineKind : uint8_t { None, Line };

struct INTxHostLineShape : IUnknown {
  static constexpr GUID kIid = "{3E61B8A4-07D5-4C92-A1F6-5D28C4E97B03}"_guid;

  virtual HRESULT SetLineKind(LineKind kind) = 0;
};

}  // namespace inlet
