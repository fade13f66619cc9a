// Reads the compressed containers in which a VBA project keeps its texts: a signature byte, then
// chunks of at most 4,096 bytes, each compressed with copies from earlier in the same chunk.
#pragma once

#include <functional>

#include "platform/os/stream.h"

namespace inlet {

/// Takes decompressed bytes from what the import may still unpack. Once it refuses, it has said
/// why.
using ChargeUnpacked = std::function<bool(uint64_t bytes)>;

/// Goes on from the stream's position. A chunk that ends in damage gives none of its bytes, and the
/// container ends there; the chunks before it stay.
class NDxVbaContainerReader {
 public:
  NDxVbaContainerReader(IStream& stream, const ChargeUnpacked& charge)
      : m_stream(stream), m_charge(charge) {}

  /// Whether the container's signature comes next.
  bool Open();
  /// `out` holds the next `count` bytes, or fewer at the end.
  void Read(Bytes& out, int64_t count);
  void ReadToEnd(Bytes& out);

  /// Whether the import may unpack no more.
  bool IsOverBudget() const { return m_isOverBudget; }

 private:
  /// Whether the current chunk, or else the next one, has bytes to deliver.
  bool DecompressVbaChunk();
  void DecompressTokens(uint64_t dataSize);
  /// A short read ends the container.
  bool ReadExactly(std::span<uint8_t> buffer);
  template <class T>
  T ReadField();
  void Take(Bytes& out, size_t count);

  IStream& m_stream;
  const ChargeUnpacked& m_charge;
  Bytes m_chunk;
  size_t m_position = 0;
  bool m_isAtEnd = false;
  bool m_isOverBudget = false;
};

}  // namespace inlet
