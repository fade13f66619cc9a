// Conversions kept by the address of the model that they were made of, as the core library's
// markup cache gives the same model for the same markup.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <memory>
#include <unordered_map>

namespace inlet {

/// Whether another paragraph, run or cell can bring the same model, so that its conversion is worth
/// keeping: a model that only its item holds is one that the markup cache did not remember.
template <class Model>
bool CanComeAgain(const std::shared_ptr<const Model>& model) {
  return !model || model.use_count() > 1;
}

/// A conversion keeps its model alive, so that no other model can take its address. Looking one
/// up counts no reference.
template <class Value>
struct KeptConversion {
  std::shared_ptr<const void> model;
  Value value;
};

/// Conversions kept by a key of what they depend on. A document repeats a few looks many thousand
/// times, so a conversion is mostly found among the recent ones, which need no search.
template <class Key, class Value, class Hash>
class KeptConversions {
 public:
  /// The conversion kept for `key`, else `convert()`, which is kept with `model`. A full cache
  /// starts again. The model is counted only when its conversion is kept.
  template <class Model, class Convert>
  Value ConvertOnce(const std::shared_ptr<const Model>& model, const Key& key, Convert convert) {
    const Entry*& recent = m_recent[Hash{}(key) >> kRecentShift];
    if (recent && recent->first == key) return recent->second.value;
    auto found = m_kept.find(key);
    if (found == m_kept.end()) {
      if (m_kept.size() == kMostConversions) Clear();
      found = m_kept.emplace(key, KeptConversion<Value>{model, convert()}).first;
    }
    recent = &*found;
    return found->second.value;
  }

 private:
  using Map = std::unordered_map<Key, KeptConversion<Value>, Hash>;
  using Entry = typename Map::value_type;

  static constexpr size_t kMostConversions = 4096;
  // The recent ones are placed by the top bits of the hash, which mix all of the key.
  static constexpr int kRecentBits = 4;
  static constexpr int kRecentShift = std::numeric_limits<size_t>::digits - kRecentBits;

  void Clear() {
    m_kept.clear();
    m_recent.fill(nullptr);
  }

  Map m_kept;
  std::array<const Entry*, size_t{1} << kRecentBits> m_recent{};
};

}  // namespace inlet
