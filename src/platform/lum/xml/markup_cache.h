// Reads markup that a document repeats only once, and gives every repetition the same model.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/lum/xml/sightings.h"

namespace inlet::xml {

class Element;

class MarkupCache {
 public:
  MarkupCache();

  /// `read` must depend on nothing but the element's tokens, values and text, and one element name
  /// must always go to the same reader.
  template <class Model>
  std::shared_ptr<const Model> Read(const Element& element,
                                    std::unique_ptr<Model> (&read)(const Element&)) {
    std::shared_ptr<const void>* model = Find(element);
    if (!model) return read(element);
    if (!*model) *model = read(element);
    return std::static_pointer_cast<const Model>(*model);
  }

 private:
  /// The place for the element's model; null when it is too big to be worth remembering, or when
  /// the cache is full and has not seen the markup before.
  std::shared_ptr<const void>* Find(const Element& element);

  /// The bytes of a key where they are, without a copy, and their hash, worked out once.
  struct Probe {
    std::string_view bytes;
    size_t hash;
  };
  /// A remembered key keeps its hash, so that storing it works out none again.
  struct StoredKey {
    std::string bytes;
    size_t hash;
  };

  /// Keys are a few dozen bytes, so they are mixed a word at a time.
  static size_t HashBytes(std::string_view bytes) noexcept;

  struct KeyHash {
    using is_transparent = void;
    size_t operator()(const StoredKey& key) const noexcept { return key.hash; }
    size_t operator()(const Probe& probe) const noexcept { return probe.hash; }
  };

  struct KeyEqual {
    using is_transparent = void;
    bool operator()(const StoredKey& a, const StoredKey& b) const noexcept {
      return a.bytes == b.bytes;
    }
    bool operator()(const Probe& a, const StoredKey& b) const noexcept {
      return a.bytes == b.bytes;
    }
    bool operator()(const StoredKey& a, const Probe& b) const noexcept {
      return a.bytes == b.bytes;
    }
  };

  std::unordered_map<StoredKey, std::shared_ptr<const void>, KeyHash, KeyEqual> m_models;
  Sightings m_seen;  // of the markup that has come, so that a full cache keeps only what repeats
};

}  // namespace inlet::xml
