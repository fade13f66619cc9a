// A seekable sequence of bytes.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/os/unknown.h"

namespace inlet {

using Bytes = std::vector<uint8_t>;

enum class SeekOrigin { Start, Current, End };

struct StreamStat {
  uint64_t size = 0;
};

struct IStream : IUnknown {
  static constexpr GUID kIid = "{0000000C-0000-0000-C000-000000000046}"_guid;

  /// Fills as much of `buffer` as the stream still holds; a short read is no failure.
  virtual HRESULT Read(std::span<uint8_t> buffer, size_t& count) = 0;
  virtual HRESULT Write(std::span<const uint8_t> data) = 0;
  virtual HRESULT Seek(int64_t offset, SeekOrigin origin, uint64_t* position = nullptr) = 0;
  virtual HRESULT SetSize(uint64_t size) = 0;
  /// Copies at most `count` bytes from this stream's position to the target's.
  virtual HRESULT CopyTo(IStream& target, uint64_t count) = 0;
  virtual HRESULT Stat(StreamStat& stat) = 0;
};

/// A growable stream in memory, positioned at its start.
ComPtr<IStream> CreateMemoryStream(Bytes content = {});

/// Reads exactly `size` bytes from `offset` on. A failure leaves `content` as it was; too few bytes
/// give E_UNEXPECTED.
HRESULT ReadStreamToHGlobal(IStream& stream, int64_t offset, uint64_t size, Bytes& content);

/// Reads a stream from its start to its end. Fails unless it gives as many bytes as it claims.
HRESULT ReadWholeStream(IStream& stream, Bytes& content);

}  // namespace inlet
