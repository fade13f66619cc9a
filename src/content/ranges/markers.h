// What a pending paragraph keeps of a range's start or end until the mark's position is known.
#pragma once

#include "platform/host/protection.h"

namespace inlet {

struct NTxDocxBookmarkStart {
  WStr id;
  WStr name;
  uint32_t columns = 0;  // the host's columns word
  /// The bookmark only says where the last edit was made.
  bool isGoBack = false;
};

struct NTxDocxBookmarkEnd {
  WStr id;
};

struct NTxDocxCommentRangeStart {
  WStr id;
};

struct NTxDocxCommentRangeEnd {
  WStr id;
};

/// The start of an editing permission, which is an exception to the document's protection.
struct NTxDocxExceptionStart {
  struct Columns {
    int32_t first;
    int32_t last;
  };

  WStr id;
  EditorId editor = 0;
  std::optional<Columns> columns;
};

struct NTxDocxExceptionEnd {
  WStr id;
};

}  // namespace inlet
