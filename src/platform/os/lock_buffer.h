// A counted block of bytes, the form in which a picture's data reaches the host.
#pragma once

#include <span>

#include "platform/os/unknown.h"

namespace inlet {

struct INLockBuffer : IUnknown {
  static constexpr GUID kIid = "{22FA1558-5668-46F3-BC7E-A56307B52360}"_guid;
  static constexpr GUID kAlternateIid = "{EF38DA28-50A6-4E96-B587-6D6872046C48}"_guid;

  /// The bytes stay where they are until the matching `Unlock`.
  virtual HRESULT Lock(std::span<const uint8_t>& bytes) = 0;
  /// S_FALSE when no lock is left, S_OK while there is one.
  virtual HRESULT Unlock() = 0;
};

}  // namespace inlet
