#include "platform/lum/xml/markup_cache.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/lum/xml/element.h"

namespace inlet::xml {
namespace {

constexpr size_t kMostModels = 4096;
/// Twice the models remembered, so that little of what comes again has lost its slot.
constexpr size_t kSightings = 2 * kMostModels;

/// Spells out an element's tree so that different trees give different bytes.
class Key {
 public:
  /// False when it does not fit.
  bool Add(const Element& element) {
    if (!Add(Piece::Start, element.GetToken(), element.Text())) return false;
    for (const Attribute& attribute : element.Attributes()) {
      if (!Add(Piece::Attribute, attribute.token, attribute.Value())) return false;
    }
    for (const Element& child : element) {
      if (!Add(child)) return false;
    }
    return Add(Piece::End, element.GetToken(), {});
  }

  std::string_view Bytes() const { return {m_bytes.data(), m_size}; }

 private:
  enum class Piece : uint8_t { Start, Attribute, End };

  struct Header {
    Token token;
    Piece piece;
    uint8_t textSize;
  };

  bool Add(Piece piece, Token token, std::string_view text) {
    const Header header{token, piece, static_cast<uint8_t>(text.size())};
    if (header.textSize != text.size() || m_size + sizeof header + text.size() > m_bytes.size()) {
      return false;
    }
    std::memcpy(&m_bytes[m_size], &header, sizeof header);
    m_size += sizeof header;
    m_size += text.copy(m_bytes.data() + m_size, text.size());
    return true;
  }

  std::array<char, 1024> m_bytes;
  size_t m_size = 0;
};

}  // namespace

MarkupCache::MarkupCache() : m_seen(kSightings) {}

size_t MarkupCache::KeyHash::operator()(std::string_view bytes) const noexcept {
  constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
  const auto mix = [](uint64_t hash, const char* at) {
    uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return (std::rotl(hash, 23) ^ word) * kGoldenRatio;
  };
  uint64_t hash = bytes.size();
  if (bytes.size() < sizeof(uint64_t)) {
    for (const char byte : bytes) hash = (hash << 8 | static_cast<uint8_t>(byte)) * kGoldenRatio;
    return hash ^ hash >> 29;
  }
  // The last word overlaps the one before it where the size is no multiple of a word's.
  const char* const last = bytes.data() + bytes.size() - sizeof(uint64_t);
  for (const char* at = bytes.data(); at < last; at += sizeof(uint64_t)) hash = mix(hash, at);
  hash = mix(hash, last);
  return hash ^ hash >> 29;
}

/// Where every paragraph has a look of its own, as a list of lists has, forgetting all to make
/// room for each new one costs more than it saves.
std::shared_ptr<const void>* MarkupCache::Find(const Element& element) {
  Key key;
  if (!key.Add(element)) return nullptr;
  const std::string_view bytes = key.Bytes();
  if (const auto found = m_models.find(bytes); found != m_models.end()) return &found->second;
  const bool isFull = m_models.size() >= kMostModels;
  if (!m_seen.Note(KeyHash()(bytes)) && isFull) return nullptr;
  if (isFull) m_models.clear();
  return &m_models.try_emplace(std::string(bytes)).first->second;
}

}  // namespace inlet::xml
