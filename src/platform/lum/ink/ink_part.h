// The InkML part of a content part.
#pragma once

#include "platform/lum/ink/ink.h"
#include "platform/lum/package/part.h"

namespace inlet::drawing::ink {

/// Reads its part once, however often it is asked.
class InkPart {
 public:
  /// None stands for a target that the package lacks, or that lies outside it.
  explicit InkPart(std::optional<lum::Part> part) : m_part(std::move(part)) {}

  /// Whether the part exists, can be read and has the root inkml:ink.
  bool Good();
  /// Hands over the brushes and traces of a good part; leaves the ink alone for any other.
  void Read(Ink& ink);

 private:
  std::optional<lum::Part> m_part;
  std::optional<Ink> m_ink;  // once a good part has been read
  bool m_isRead = false;
};

}  // namespace inlet::drawing::ink
