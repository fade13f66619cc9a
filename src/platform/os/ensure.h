// Objects that are made when they are first needed.
#pragma once

#include <memory>
#include <utility>

namespace inlet {

/// The object in `slot`, made from `arguments` if there is none yet.
template <class T, class... Arguments>
T& Ensure(std::unique_ptr<T>& slot, Arguments&&... arguments) {
  if (!slot) slot = std::make_unique<T>(std::forward<Arguments>(arguments)...);
  return *slot;
}

}  // namespace inlet
