// What a pending paragraph keeps of a reference to a footnote or an endnote.
#pragma once

#include "platform/os/text.h"

namespace inlet {

struct NTxNoteKey {
  WStr id;
  /// The characters after the reference stand in place of a number.
  bool hasCustomMark = false;
};

}  // namespace inlet
