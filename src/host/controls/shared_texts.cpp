/*
 * Keeps each text once in a set, so that equal texts come back as references to one string.
 */
#include "host/controls/shared_texts.h"

namespace inlet::host {

SharedText SharedTexts::Share(WStrView text) {
  if (text.empty()) return Empty();
  return *m_texts.emplace(text).first;
}

SharedText SharedTexts::Empty() {
  static const WStr kEmpty;
  return kEmpty;
}

}  // namespace inlet::host
