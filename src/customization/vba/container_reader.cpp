#include "customization/vba/container_reader.h"

#include <algorithm>

#include "platform/os/little_endian.h"

namespace inlet {
namespace {

constexpr uint8_t kContainerSignature = 1;
constexpr size_t kChunkSize = 4096;

// The chunk header: the size of the data that follows less one, a signature and a flag.
constexpr uint16_t kDataSizeMask = 0x0FFF;
constexpr uint16_t kSignatureMask = 0x7000;
constexpr uint16_t kChunkSignature = 0x3000;
constexpr uint16_t kCompressedFlag = 0x8000;
/// What a header with another signature stands for, whatever its size says.
constexpr uint64_t kUnsignedChunkSize = 4094;

constexpr int kTokensPerFlagByte = 8;
/// A copy token's offset takes as many bits as the chunk's decompressed bytes need, at least these;
/// its length takes the rest.
constexpr unsigned kMinOffsetBits = 4;
constexpr size_t kMinCopyLength = 3;

}  // namespace

bool NDxVbaContainerReader::ReadExactly(std::span<uint8_t> buffer) {
  size_t count = 0;
  if (Failed(m_stream.Read(buffer, count)) || count < buffer.size()) m_isAtEnd = true;
  return !m_isAtEnd;
}

template <class T>
T NDxVbaContainerReader::ReadField() {
  std::array<uint8_t, sizeof(T)> bytes{};
  if (!ReadExactly(bytes)) return T{};
  return ByteReader(bytes).Read<T>();
}

bool NDxVbaContainerReader::Open() {
  m_chunk.reserve(kChunkSize);
  const bool isContainer = ReadField<uint8_t>() == kContainerSignature && !m_isAtEnd;
  m_isAtEnd = !isContainer;
  return isContainer;
}

void NDxVbaContainerReader::Read(Bytes& out, int64_t count) {
  out.clear();
  if (m_isAtEnd || count <= 0) return;
  // Only what arrives is held, whatever a record says of its size.
  while (std::ssize(out) < count && DecompressVbaChunk()) {
    Take(out, static_cast<size_t>(count - std::ssize(out)));
  }
}

void NDxVbaContainerReader::ReadToEnd(Bytes& out) {
  while (DecompressVbaChunk()) Take(out, SIZE_MAX);
}

bool NDxVbaContainerReader::DecompressVbaChunk() {
  if (m_position < m_chunk.size()) return !m_isAtEnd;
  if (m_isAtEnd) return false;
  m_chunk.clear();
  m_position = 0;

  const auto header = ReadField<uint16_t>();
  uint64_t start = 0;
  if (m_isAtEnd || Failed(m_stream.Seek(0, SeekOrigin::Current, &start))) {
    m_isAtEnd = true;
    return false;
  }
  uint64_t dataSize = (header & kDataSizeMask) + 1u;
  bool isCompressed = (header & kCompressedFlag) != 0;
  if ((header & kSignatureMask) != kChunkSignature) {
    dataSize = kUnsignedChunkSize;
    isCompressed = true;
  }

  if (isCompressed) {
    DecompressTokens(dataSize);
  } else {
    m_chunk.resize(dataSize);
    ReadExactly(m_chunk);
  }
  // A token may have read a byte beyond the data, which belongs to the next header.
  if (Failed(m_stream.Seek(static_cast<int64_t>(start + dataSize), SeekOrigin::Start))) {
    m_isAtEnd = true;
  }
  if (!m_isAtEnd && !m_charge(m_chunk.size())) m_isAtEnd = m_isOverBudget = true;
  if (m_isAtEnd) m_chunk.clear();
  return !m_isAtEnd;
}

void NDxVbaContainerReader::DecompressTokens(uint64_t dataSize) {
  unsigned offsetBits = kMinOffsetBits;
  uint64_t consumed = 0;
  while (!m_isAtEnd && consumed < dataSize) {
    const auto flags = ReadField<uint8_t>();
    ++consumed;
    for (int i = 0; i < kTokensPerFlagByte && !m_isAtEnd && consumed < dataSize; ++i) {
      if ((flags >> i & 1) == 0) {
        const auto literal = ReadField<uint8_t>();
        ++consumed;
        if (!m_isAtEnd) m_chunk.push_back(literal);
        continue;
      }
      const auto token = ReadField<uint16_t>();
      consumed += sizeof(token);
      if (m_isAtEnd) return;
      const size_t done = m_chunk.size();
      while ((size_t{1} << offsetBits) < done) ++offsetBits;
      const size_t length = (token & (0xFFFFu >> offsetBits)) + kMinCopyLength;
      const size_t offset = (token >> (16 - offsetBits)) + 1u;
      if (offset > done || done + length > kChunkSize) {
        m_isAtEnd = true;
        return;
      }
      // Byte by byte, so that a copy that overlaps itself repeats what it has just made.
      for (size_t n = 0; n < length; ++n) {
        const uint8_t copied = m_chunk[m_chunk.size() - offset];
        m_chunk.push_back(copied);
      }
    }
  }
}

void NDxVbaContainerReader::Take(Bytes& out, size_t count) {
  const size_t taken = std::min(count, m_chunk.size() - m_position);
  out.insert(out.end(), m_chunk.begin() + static_cast<ptrdiff_t>(m_position),
             m_chunk.begin() + static_cast<ptrdiff_t>(m_position + taken));
  m_position += taken;
}

}  // namespace inlet
