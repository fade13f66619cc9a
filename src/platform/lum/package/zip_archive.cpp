/*
 * Reads a ZIP archive out of an IStream with libzip, which calls back into a Source for its bytes.
 * Open creates the archive object first, because libzip keeps the address of its Source, and then
 * opens the ZIP on top of it. ListEntries gives the indexes that Inflate takes, and Inflate pushes
 * an entry's data to a consumer piece by piece. The Source must outlive the libzip handle.
 */
#include "platform/lum/package/zip_archive.h"

#include <zip.h>

#include "platform/os/sanitized.h"
#include "platform/os/scope_exit.h"

namespace inlet::lum {
namespace {

// Small enough that the trees built from one piece stay in the processor's cache. Under a
// sanitizer, so small that the inputs of tests and fuzzers come in several pieces too.
constexpr size_t kPieceSize = kIsSanitized ? 512 : 32 * 1024;

}  // namespace

/// Lets the ZIP library read a stream. It keeps its own position, as the stream may be shared.
struct ZipArchive::Source {
  // Failing commands return -1 and leave the cause in `error`, which libzip then fetches with
  // ZIP_SOURCE_ERROR.
  static zip_int64_t Serve(void* user, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    Source& source = *static_cast<Source*>(user);
    switch (command) {
      case ZIP_SOURCE_OPEN: source.position = 0; return 0;
      case ZIP_SOURCE_READ: return source.Read({static_cast<uint8_t*>(data), length});
      case ZIP_SOURCE_SEEK: return source.Seek(data, length);
      case ZIP_SOURCE_TELL: return static_cast<zip_int64_t>(source.position);
      case ZIP_SOURCE_STAT: return source.Stat(*static_cast<zip_stat_t*>(data));
      case ZIP_SOURCE_ERROR: return zip_error_to_data(&source.error, data, length);
      case ZIP_SOURCE_SUPPORTS: return ZIP_SOURCE_SUPPORTS_SEEKABLE;
      case ZIP_SOURCE_CLOSE:
      // Nothing is freed here, as the ZipArchive owns the Source.
      case ZIP_SOURCE_FREE: return 0;
      default: return source.Fail(ZIP_ER_OPNOTSUPP);
    }
  }

  zip_int64_t Read(std::span<uint8_t> buffer) {
    size_t count = 0;
    if (Failed(stream->Seek(static_cast<int64_t>(position), SeekOrigin::Start)) ||
        Failed(stream->Read(buffer, count))) {
      return Fail(ZIP_ER_READ);
    }
    // Advances by what was really read; a short count is passed on, and 0 tells libzip that the
    // data has ended.
    position += count;
    return static_cast<zip_int64_t>(count);
  }

  zip_int64_t Seek(void* request, zip_uint64_t length) {
    // Works out the target from the request's offset and origin, and records the error itself when
    // that falls outside the stream.
    const zip_int64_t target =
        zip_source_seek_compute_offset(position, size, request, length, &error);
    if (target < 0) return -1;
    position = target;
    return 0;
  }

  zip_int64_t Stat(zip_stat_t& stat) const {
    zip_stat_init(&stat);
    stat.size = size;
    // Declares the size as the only field that is filled in.
    stat.valid = ZIP_STAT_SIZE;
    return sizeof stat;
  }

  zip_int64_t Fail(int code) {
    zip_error_set(&error, code, 0);
    return -1;
  }

  ComPtr<IStream> stream;
  uint64_t size = 0;
  uint64_t position = 0;
  zip_error_t error{};
};

std::unique_ptr<ZipArchive> ZipArchive::Open(ComPtr<IStream> stream, std::string& error) {
  StreamStat stat;
  if (Failed(stream->Stat(stat)) || stat.size == 0) {
    error = "the source is empty";
    return nullptr;
  }
  std::unique_ptr<ZipArchive> archive(new ZipArchive(std::move(stream), stat.size));

  zip_error_t failure;
  zip_error_init(&failure);
  // The text from zip_error_strerror belongs to `failure`, so it is copied into `error` before
  // this runs.
  const ScopeExit freeFailure([&] { zip_error_fini(&failure); });
  zip_source_t* source = zip_source_function_create(Source::Serve, &*archive->m_source, &failure);
  if (source) archive->m_zip = zip_open_from_source(source, ZIP_RDONLY, &failure);
  if (archive->m_zip) return archive;

  // Only a successful open takes over the source, so after a failure it is still ours to free;
  // null is accepted. The archive, and the Source that the free calls into, are still alive at
  // this point.
  zip_source_free(source);
  error = failure.zip_err == ZIP_ER_NOZIP ? "not a ZIP archive" : zip_error_strerror(&failure);
  return nullptr;
}

ZipArchive::ZipArchive(ComPtr<IStream> stream, uint64_t size)
    : m_source(new Source{std::move(stream), size}), m_size(size) {}

// The body runs before the members are destroyed, so libzip can still call the Source while it
// closes. A null handle, left by a failed open, is ignored.
ZipArchive::~ZipArchive() { zip_discard(m_zip); }

std::vector<ZipArchive::Entry> ZipArchive::ListEntries() const {
  std::vector<Entry> entries;
  const zip_int64_t count = zip_get_num_entries(m_zip, 0);
  for (zip_int64_t index = 0; index < count; ++index) {
    zip_stat_t stat;
    // Entries that cannot be described are left out, so an entry's `index` may differ from its
    // position in the list.
    if (zip_stat_index(m_zip, index, 0, &stat) == 0 && stat.name) {
      entries.push_back({stat.name, stat.index, stat.size});
    }
  }
  return entries;
}

HRESULT ZipArchive::Inflate(uint64_t index, const Consumer& consume, std::string& error) const {
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(m_zip, index, 0),
                                                               zip_fclose);
  if (!file) {
    // A failure to open is recorded in the archive, one while reading in the file handle.
    error = zip_strerror(m_zip);
    return E_FAIL;
  }
  // One buffer serves all pieces, so a consumer must copy what it wants to keep.
  const auto piece = std::make_unique_for_overwrite<uint8_t[]>(kPieceSize);
  for (;;) {
    const zip_int64_t size = zip_fread(file.get(), piece.get(), kPieceSize);
    if (size < 0) {
      error = zip_file_strerror(file.get());
      return E_FAIL;
    }
    const HRESULT result = consume({piece.get(), static_cast<size_t>(size)});
    // The empty piece is consumed before the loop ends, so the consumer's answer to it is the
    // final result. An entry of 70000 bytes can arrive as 32768, 32768, 4464 and 0.
    if (Failed(result) || size == 0) return result;
  }
}

}  // namespace inlet::lum
