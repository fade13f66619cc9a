// Random-access bytes without a position: what streams and compound files lie on.
#pragma once

#include "platform/os/stream.h"

namespace inlet {

struct ILockBytes : IUnknown {
  static constexpr GUID kIid = "{0000000A-0000-0000-C000-000000000046}"_guid;

  /// Fills as much of `buffer` as there is from `offset` on; a short read is no failure.
  virtual HRESULT ReadAt(uint64_t offset, std::span<uint8_t> buffer, size_t& count) = 0;
  /// Grows as needed; a gap reads as zeros.
  virtual HRESULT WriteAt(uint64_t offset, std::span<const uint8_t> data) = 0;
  virtual HRESULT SetSize(uint64_t size) = 0;
  virtual HRESULT Stat(StreamStat& stat) = 0;
};

/// A block of movable memory: it may change its address as it grows, and all its holders see that.
ComPtr<ILockBytes> CreateMemoryLockBytes(Bytes content = {});

/// A stream with a position of its own, at the start of `bytes`.
ComPtr<IStream> CreateStreamOnLockBytes(ComPtr<ILockBytes> bytes);

}  // namespace inlet
