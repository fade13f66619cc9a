/*
 * Puts a stream on top of a file descriptor. OpenFileStream opens the path, gives the descriptor
 * to a reference-counted ReadOnlyFile and uses its Stat to refuse anything but a regular file
 * before it creates the stream.
 */
#include "platform/os/file_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/os/com_object.h"
#include "platform/os/lock_bytes.h"

namespace inlet {
namespace {

class ReadOnlyFile final : public ComObject<ILockBytes> {
 public:
  explicit ReadOnlyFile(int descriptor) : m_descriptor(descriptor) {}
  ~ReadOnlyFile() override { close(m_descriptor); }

  HRESULT ReadAt(uint64_t offset, std::span<uint8_t> buffer, size_t& count) override {
    // pread may deliver less than was asked for, so it is repeated until the buffer is full or the
    // file ends. An interrupted call is retried. At the end of the file the result is still S_OK,
    // with a smaller count.
    for (count = 0; count < buffer.size();) {
      const ssize_t read = pread(m_descriptor, buffer.data() + count, buffer.size() - count,
                                 static_cast<off_t>(offset + count));
      if (read == 0) break;
      if (read < 0 && errno != EINTR) return STG_E_READFAULT;
      if (read > 0) count += static_cast<size_t>(read);
    }
    return S_OK;
  }

  HRESULT WriteAt(uint64_t, std::span<const uint8_t>) override { return STG_E_ACCESSDENIED; }
  HRESULT SetSize(uint64_t) override { return STG_E_ACCESSDENIED; }

  HRESULT Stat(StreamStat& stat) override {
    struct stat status {};
    // Asks about the open descriptor, not the path, so the answer holds for the very file that
    // will be read.
    if (fstat(m_descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return STG_E_ACCESSDENIED;
    stat.size = static_cast<uint64_t>(status.st_size);
    return S_OK;
  }

 private:
  int m_descriptor;
};

}  // namespace

HRESULT OpenFileStream(WStrView path, ComPtr<IStream>& stream) {
  stream = nullptr;
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  const int descriptor = open(ToUtf8(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (descriptor < 0) {
    return errno == ENOENT || errno == ENOTDIR ? STG_E_FILENOTFOUND : STG_E_ACCESSDENIED;
  }
  // From here the object owns the descriptor and closes it, also when Stat fails.
  const auto file = MakeCom<ReadOnlyFile>(descriptor);
  StreamStat stat;
  const HRESULT result = file->Stat(stat);
  if (Succeeded(result)) stream = CreateStreamOnLockBytes(file);
  return result;
}

}  // namespace inlet
