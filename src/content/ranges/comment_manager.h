// Collects where comments are referred to and what text they cover. Comment marks are inserted
// only when the text is finished, and each one moves the ranges that are still to be taken.
#pragma once

#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "content/ranges/markers.h"
#include "content/ranges/shifted_positions.h"

namespace inlet {

struct NTxCommentRecord;

struct NTxCommentReference {
  const NTxCommentRecord* record;
  Position position;
  lum::NPropertyBagRef bag;  // for the comment mark
};

class NTxDocxCommentManager {
 public:
  void OnStart(NTxDocxCommentRangeStart marker, Position position);
  void OnEnd(NTxDocxCommentRangeEnd marker, Position position);
  void AddReference(const NTxCommentRecord& record, Position position, lum::NPropertyBagRef bag);

  const std::vector<NTxCommentReference>& References() const { return m_references; }

  /// The earliest range of a comment, with room for the mark at its end; without one, only that
  /// room, at the comment's reference. Nothing may be added after the first call.
  TextRange TakeRange(const WStr& id, Position reference);

 private:
  struct CommentRange {
    WStr id;
    TextRange range;  // as it was before any mark
    bool isTaken = false;
  };

  /// The ranges of one id in their order, and how many of them are known to be taken.
  struct SameId {
    std::vector<size_t> indexes;
    size_t taken = 0;
  };

  ShiftedPositions& GetPositions();
  /// The earliest range of the id that is not taken yet.
  std::optional<size_t> FindEarliest(const WStr& id);

  std::unordered_map<WStr, Position> m_openStarts;
  std::deque<CommentRange> m_ranges;  // in the order of their ends
  // The references mostly come in the order of the ranges' ends, so the earliest range that is left
  // is tried first, and the ranges of each id are gathered only when it is another.
  size_t m_firstLeft = 0;
  std::optional<std::unordered_map<WStrView, SameId>> m_ids;
  std::optional<ShiftedPositions> m_positions;
  std::vector<NTxCommentReference> m_references;
};

}  // namespace inlet
