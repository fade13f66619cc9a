// One copy of each text that many records of a document repeat, such as the display names and
// placeholders of its controls.
#pragma once

#include <functional>
#include <unordered_set>

#include "platform/os/text.h"

namespace inlet::host {

using SharedText = std::reference_wrapper<const WStr>;

class SharedTexts {
 public:
  /// The result lives as long as the pool. An empty text takes no room in it.
  SharedText Share(WStrView text);

  static SharedText Empty();

 private:
  std::unordered_set<WStr> m_texts;  // its nodes never move
};

}  // namespace inlet::host
