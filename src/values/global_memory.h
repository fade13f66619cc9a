// Puts bytes into the forms in which the host takes them: lock buffers and streams over memory.
#pragma once

#include "platform/os/lock_buffer.h"
#include "platform/os/stream.h"

namespace inlet {

/// A lock buffer over a copy of exactly `size` bytes of a stream. Fails as `ReadStreamToHGlobal`
/// does.
HRESULT CreateHGblLockBuffer(IStream& stream, int64_t offset, uint64_t size,
                             ComPtr<INLockBuffer>& buffer);

ComPtr<IStream> CreateStreamOnBufferCopy(std::span<const uint8_t> data);

}  // namespace inlet
