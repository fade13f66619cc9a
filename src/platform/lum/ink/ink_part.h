// The InkML part of a content part.
#pragma once

#include "platform/lum/ink/ink.h"
#include "platform/lum/package/part.h"

namespace inlet::drawing::ink {

class InkPart {
 public:
  /// None stands for a target that the package lacks, or that lies outside it.
  explicit InkPart(std::optional<lum::Part> part) : m_part(std::move(part)) {}

  /// Whether the part exists and its root is inkml:ink.
  bool Good() const;
  /// Adds the brushes and traces of the part to the ink.
  HRESULT Read(Ink& ink) const;

 private:
  std::optional<lum::Part> m_part;
};

}  // namespace inlet::drawing::ink
