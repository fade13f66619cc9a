/*
 * Holds the switches' states in one process-wide map behind a mutex.
 */
#include "platform/lum/features.h"

#include <map>
#include <mutex>

namespace inlet::lum {
namespace {

std::mutex statesMutex;
std::map<Feature, int32_t> states{{Feature::Equations, 1}};

}  // namespace

int32_t QueryFeatureState(Feature feature) {
  const std::lock_guard lock(statesMutex);
  // Subscripting adds an unset feature as 0, so even a query writes and needs the lock.
  return states[feature];
}

void SetFeatureState(Feature feature, int32_t state) {
  const std::lock_guard lock(statesMutex);
  states[feature] = state;
}

}  // namespace inlet::lum
