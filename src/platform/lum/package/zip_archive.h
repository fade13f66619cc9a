// A ZIP archive read from a stream. Several of its entries can be open at once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/stream.h"

struct zip;

namespace inlet::lum {

class ZipArchive {
 public:
  struct Entry {
    std::string name;
    uint64_t index = 0;
    uint64_t size = 0;  // as declared; the data may say otherwise
  };

  /// Takes the next piece of an entry; an empty one is its end. A failure stops the read.
  using Consumer = std::function<HRESULT(std::span<const uint8_t>)>;

  /// Null, with the reason in `error`, when the stream holds no archive.
  static std::unique_ptr<ZipArchive> Open(ComPtr<IStream> stream, std::string& error);
  ~ZipArchive();

  uint64_t GetSize() const { return m_size; }
  std::vector<Entry> ListEntries() const;

  /// Fails with the consumer's failure, or with E_FAIL and the reason in `error`.
  HRESULT Inflate(uint64_t index, const Consumer& consume, std::string& error) const;

 private:
  struct Source;

  ZipArchive(ComPtr<IStream> stream, uint64_t size);

  std::unique_ptr<Source> m_source;
  uint64_t m_size;
  zip* m_zip = nullptr;
};

}  // namespace inlet::lum
