// One copy of each text that many records of a document repeat.
#pragma once

#include <functional>
#include <set>

#include "platform/os/text.h"

namespace inlet::host {

/// The texts live as long as the pool and never move, so equal ones are the same object.
class TextPool {
 public:
  /// The one empty text, which takes no room in any pool.
  static const WStr& Empty() {
    static const WStr kEmpty;
    return kEmpty;
  }

  const WStr& Keep(WStrView text) {
    if (text.empty()) return Empty();
    // Records of one text tend to come together.
    if (!m_last || *m_last != text) {
      auto known = m_texts.find(text);
      if (known == m_texts.end()) known = m_texts.emplace(text).first;
      m_last = &*known;
    }
    return *m_last;
  }

 private:
  std::set<WStr, std::less<>> m_texts;
  const WStr* m_last = nullptr;
};

}  // namespace inlet::host
