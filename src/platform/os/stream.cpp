/*
 * Gives lock bytes, which are read and written at explicit offsets, a current position, and so
 * makes a stream of them. The position belongs to the stream object while content and size stay in
 * the lock bytes, so streams over the same bytes share data but move independently. The two
 * readers at the end work on any stream and collect its bytes in memory.
 */
#include "platform/os/stream.h"

#include <algorithm>

#include "platform/os/com_object.h"
#include "platform/os/lock_bytes.h"

namespace inlet {
namespace {

constexpr size_t kChunkSize = size_t{64} << 10;

class LockBytesStream final : public ComObject<IStream> {
 public:
  explicit LockBytesStream(ComPtr<ILockBytes> bytes) : m_bytes(std::move(bytes)) {}

  HRESULT Read(std::span<uint8_t> buffer, size_t& count) override {
    // Zeroed first, so that a failing `ReadAt` that leaves the count alone does not move the
    // position.
    count = 0;
    const HRESULT result = m_bytes->ReadAt(m_position, buffer, count);
    m_position += count;
    return result;
  }

  HRESULT Write(std::span<const uint8_t> data) override {
    const HRESULT result = m_bytes->WriteAt(m_position, data);
    if (Succeeded(result)) m_position += data.size();
    return result;
  }

  HRESULT Seek(int64_t offset, SeekOrigin origin, uint64_t* position) override {
    uint64_t base = origin == SeekOrigin::Current ? m_position : 0;
    if (origin == SeekOrigin::End) {
      StreamStat stat;
      if (const HRESULT result = Stat(stat); Failed(result)) return result;
      base = stat.size;
    }
    int64_t target = 0;
    // The sum is checked as a signed 64-bit number before the position changes, so a refused seek
    // moves nothing. With 10 bytes, -4 from the end gives 6, while -11 gives -1 and is refused. A
    // target past the end is accepted here.
    if (__builtin_add_overflow(base, offset, &target) || target < 0) return STG_E_INVALIDFUNCTION;
    m_position = static_cast<uint64_t>(target);
    if (position) *position = m_position;
    return S_OK;
  }

  HRESULT CopyTo(IStream& target, uint64_t count) override {
    Bytes buffer(std::min(count, kChunkSize));
    while (count > 0) {
      size_t read = 0;
      HRESULT result = Read({buffer.data(), std::min(count, buffer.size())}, read);
      // Reaching the end of the source before `count` bytes is a success. Chunks written before a
      // failure stay in the target, and both positions stay advanced.
      if (Failed(result) || read == 0) return result;
      if (result = target.Write({buffer.data(), read}); Failed(result)) return result;
      count -= read;
    }
    return S_OK;
  }

  HRESULT SetSize(uint64_t size) override { return m_bytes->SetSize(size); }
  HRESULT Stat(StreamStat& stat) override { return m_bytes->Stat(stat); }

 private:
  ComPtr<ILockBytes> m_bytes;
  uint64_t m_position = 0;
};

}  // namespace

ComPtr<IStream> CreateStreamOnLockBytes(ComPtr<ILockBytes> bytes) {
  return MakeCom<LockBytesStream>(std::move(bytes));
}

ComPtr<IStream> CreateMemoryStream(Bytes content) {
  return CreateStreamOnLockBytes(CreateMemoryLockBytes(std::move(content)));
}

HRESULT ReadStreamToHGlobal(IStream& stream, int64_t offset, uint64_t size, Bytes& content) {
  if (const HRESULT result = stream.Seek(offset, SeekOrigin::Start); Failed(result)) return result;
  // The size may be a file's claim, so memory is taken only as fast as bytes really arrive.
  Bytes bytes;
  while (bytes.size() < size) {
    const size_t filled = bytes.size();
    // The buffer starts at one chunk and then doubles, capped at `size`: 200 KiB are read with the
    // buffer at 64, 128 and then 200 KiB.
    bytes.resize(std::min(size, std::max(kChunkSize, 2 * filled)));
    size_t count = 0;
    const HRESULT result = stream.Read(std::span(bytes).subspan(filled), count);
    if (Failed(result)) return result;
    if (filled + count != bytes.size()) return E_UNEXPECTED;
  }
  content = std::move(bytes);
  return S_OK;
}

HRESULT ReadWholeStream(IStream& stream, Bytes& content) {
  StreamStat stat;
  const HRESULT result = stream.Stat(stat);
  return Failed(result) ? result : ReadStreamToHGlobal(stream, 0, stat.size, content);
}

}  // namespace inlet
