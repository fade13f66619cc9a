// Reads and writes the fields of binary records, which are little-endian as this machine is.
#pragma once

#include <bit>
#include <cstring>
#include <type_traits>

#include "platform/os/stream.h"

namespace inlet {

static_assert(std::endian::native == std::endian::little);

using ByteView = std::span<const uint8_t>;

/// The bytes of a contiguous range of numbers or characters.
template <class Range>
ByteView AsBytes(const Range& range) {
  return {reinterpret_cast<const uint8_t*>(std::data(range)),
          std::size(range) * sizeof(*std::data(range))};
}

template <class T>
concept Field = std::has_unique_object_representations_v<T>;

template <Field T>
std::array<uint8_t, sizeof(T)> ToBytes(T field) {
  return std::bit_cast<std::array<uint8_t, sizeof(T)>>(field);
}

inline void AppendBytes(Bytes& record, ByteView bytes) {
  record.insert(record.end(), bytes.begin(), bytes.end());
}

template <Field... T>
void AppendFields(Bytes& record, T... fields) {
  (AppendBytes(record, ToBytes(fields)), ...);
}

/// Past the end it gives zeros and empty views, so that one test after the last field is enough.
class ByteReader {
 public:
  explicit ByteReader(ByteView bytes) : m_rest(bytes) {}

  ByteView Take(size_t size) {
    m_isOverrun |= size > m_rest.size();
    if (m_isOverrun) return {};
    const ByteView taken = m_rest.first(size);
    m_rest = m_rest.subspan(size);
    return taken;
  }

  template <Field T>
  T Read() {
    T field{};
    if (const ByteView bytes = Take(sizeof(T)); !bytes.empty()) {
      std::memcpy(&field, bytes.data(), sizeof(T));
    }
    return field;
  }

  ByteView Rest() const { return m_rest; }
  bool IsOverrun() const { return m_isOverrun; }

 private:
  ByteView m_rest;
  bool m_isOverrun = false;
};

}  // namespace inlet
