#include "platform/lum/xml/markup_cache.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/lum/xml/element.h"
#include "platform/os/mix_hash.h"

namespace inlet::xml {
namespace {

constexpr size_t kMostModels = 4096;
/// Twice the models remembered, so that little of what comes again has lost its slot.
constexpr size_t kSightings = 2 * kMostModels;

/// Spells out an element's tree so that different trees give different bytes: each element, then
/// its attributes, then its children, with the number of children in the element's header.
class Key {
 public:
  /// False when it does not fit. The element's header learns the number of its children once
  /// they are spelled out, so that the children are visited only once.
  bool Add(const Element& element) {
    const size_t header = m_size;
    if (!AddOwn(element)) return false;
    size_t children = 0;
    for (const Element& child : element) {
      if (++children > kMostChildren) return false;
      // Most children have none of their own, and are spelled without a call for each.
      if (!(child.begin() == child.end() ? AddOwn(child) : Add(child))) return false;
    }
    m_bytes[header + offsetof(Header, kind)] = static_cast<char>(kFirstElement + children);
    return true;
  }

  std::string_view Bytes() const { return {m_bytes.data(), m_size}; }

 private:
  /// What a piece is: an attribute, or an element with so many children.
  static constexpr uint8_t kAttribute = 0;
  static constexpr uint8_t kFirstElement = 1;
  static constexpr size_t kMostChildren = UINT8_MAX - kFirstElement;

  struct Header {
    Token token;
    uint8_t kind;
    uint8_t textSize;
  };

  /// The element and its attributes, as if it had no children.
  bool AddOwn(const Element& element) {
    if (!Add(kFirstElement, element.GetToken(), element.Text())) return false;
    for (const Attribute& attribute : element.Attributes()) {
      if (!Add(kAttribute, attribute.token, attribute.Value())) return false;
    }
    return true;
  }

  bool Add(uint8_t kind, Token token, std::string_view text) {
    const Header header{token, kind, static_cast<uint8_t>(text.size())};
    if (header.textSize != text.size() || m_size + sizeof header + text.size() > m_bytes.size()) {
      return false;
    }
    char* const out = m_bytes.data() + m_size;
    std::memcpy(out, &header, sizeof header);
    if (!text.empty()) std::memcpy(out + sizeof header, text.data(), text.size());
    m_size += sizeof header + text.size();
    return true;
  }

  std::array<char, 1024> m_bytes;
  size_t m_size = 0;
};

}  // namespace

MarkupCache::MarkupCache() : m_seen(kSightings) {}

size_t MarkupCache::HashBytes(std::string_view bytes) noexcept {
  const auto mix = [](uint64_t hash, const char* at) {
    uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return MixHash(hash, word);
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
  const Probe probe{key.Bytes(), HashBytes(key.Bytes())};
  if (const auto found = m_models.find(probe); found != m_models.end()) return &found->second;
  const bool isFull = m_models.size() >= kMostModels;
  if (!m_seen.Note(probe.hash) && isFull) return nullptr;
  if (isFull) m_models.clear();
  return &m_models.try_emplace({std::string(probe.bytes), probe.hash}).first->second;
}

}  // namespace inlet::xml
