// Folding words into a hash. A product with the golden ratio's odd 64-bit fraction carries every
// bit of a word into the high bits of the result.
#pragma once

#include <bit>
#include <cstdint>

namespace inlet {

inline constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;

constexpr uint64_t MixHash(uint64_t hash, uint64_t value) {
  return (std::rotl(hash, 23) ^ value) * kGoldenRatio;
}

}  // namespace inlet
