// Collects where comments are referred to and what text they cover. Comment marks are inserted
// only when the text is finished, and each one moves the ranges that are still to be taken.
#pragma once

#include <map>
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
  ShiftedPositions& GetPositions();

  std::unordered_map<WStr, Position> m_openStarts;
  std::multimap<WStr, TextRange> m_ranges;  // as they were before any mark
  std::optional<ShiftedPositions> m_positions;
  std::vector<NTxCommentReference> m_references;
};

}  // namespace inlet
