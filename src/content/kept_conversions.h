// Conversions kept by the address of the model that they were made of, as the core library's
// markup cache gives the same model for the same markup.
#pragma once

#include <cstddef>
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

template <class Key, class Value, class Hash>
using KeptConversions = std::unordered_map<Key, KeptConversion<Value>, Hash>;

/// The conversion kept for `key`, else `convert()`, which is kept with `model`. A full cache
/// starts again. The model is counted only when its conversion is kept.
template <class Cache, class Model, class Convert>
auto ConvertOnce(Cache& cache, const std::shared_ptr<const Model>& model,
                 const typename Cache::key_type& key, Convert convert) {
  constexpr size_t kMostConversions = 4096;
  if (const auto found = cache.find(key); found != cache.end()) return found->second.value;
  if (cache.size() == kMostConversions) cache.clear();
  return cache.emplace(key, typename Cache::mapped_type{model, convert()}).first->second.value;
}

}  // namespace inlet
