#include "platform/os/lock_bytes.h"

#include <algorithm>
#include <limits>
#include <new>

#include "platform/os/com_object.h"

namespace inlet {
namespace {

constexpr uint64_t kMaxBlockSize = std::numeric_limits<uint32_t>::max();

class MemoryLockBytes final : public ComObject<ILockBytes> {
 public:
  explicit MemoryLockBytes(Bytes content) : m_content(std::move(content)) {}

  HRESULT ReadAt(uint64_t offset, std::span<uint8_t> buffer, size_t& count) override {
    const auto rest = std::span(m_content).subspan(std::min(offset, m_content.size()));
    count = std::min(buffer.size(), rest.size());
    std::copy_n(rest.begin(), count, buffer.begin());
    return S_OK;
  }

  HRESULT WriteAt(uint64_t offset, std::span<const uint8_t> data) override {
    if (data.empty()) return S_OK;
    if (offset > kMaxBlockSize) return E_OUTOFMEMORY;
    const HRESULT result = SetSize(std::max(offset + data.size(), m_content.size()));
    if (Succeeded(result)) std::ranges::copy(data, m_content.data() + offset);
    return result;
  }

  HRESULT SetSize(uint64_t size) override {
    if (size > kMaxBlockSize) return E_OUTOFMEMORY;
    try {
      m_content.resize(size);
    } catch (const std::bad_alloc&) {
      return E_OUTOFMEMORY;
    }
    return S_OK;
  }

  HRESULT Stat(StreamStat& stat) override {
    stat.size = m_content.size();
    return S_OK;
  }

 private:
  Bytes m_content;
};

}  // namespace

ComPtr<ILockBytes> CreateMemoryLockBytes(Bytes content) {
  return MakeCom<MemoryLockBytes>(std::move(content));
}

}  // namespace inlet
