/*
 * Copies bytes into objects that own them, either a read-only lock buffer or a memory stream, so
 * the source may change or go away afterwards.
 */
#include "values/global_memory.h"

#include "platform/os/com_object.h"

namespace inlet {
namespace {

class NHGblLockBuffer final : public ComObject<INLockBuffer> {
 public:
  explicit NHGblLockBuffer(Bytes content) : m_content(std::move(content)) {}

  HRESULT QueryInterface(const GUID& iid, void** out) override {
    // Both ids lead to the same interface of this object.
    return ComObject::QueryInterface(iid == kAlternateIid ? kIid : iid, out);
  }

  HRESULT Lock(std::span<const uint8_t>& bytes) override {
    ++m_lockCount;
    // The view points into `m_content`, which is const, so it holds until the object is destroyed,
    // whatever the lock count.
    bytes = m_content;
    return S_OK;
  }

  HRESULT Unlock() override {
    if (m_lockCount > 0) --m_lockCount;
    // S_FALSE says that no lock remains, also when none was held.
    return m_lockCount == 0 ? S_FALSE : S_OK;
  }

 private:
  const Bytes m_content;
  uint32_t m_lockCount = 0;
};

}  // namespace

HRESULT CreateHGblLockBuffer(IStream& stream, int64_t offset, uint64_t size,
                             ComPtr<INLockBuffer>& buffer) {
  Bytes content;
  const HRESULT result = ReadStreamToHGlobal(stream, offset, size, content);
  if (Succeeded(result)) buffer = MakeCom<NHGblLockBuffer>(std::move(content));
  return result;
}

ComPtr<IStream> CreateStreamOnBufferCopy(std::span<const uint8_t> data) {
  return CreateMemoryStream({data.begin(), data.end()});
}

}  // namespace inlet
