// The attributes that every tracked change carries.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/os/text.h"

namespace inlet::xml {
class Element;
}

namespace inlet::wml {

struct WmlChangeAttr {
  std::optional<int32_t> id;
  std::optional<WStr> author;
  std::optional<WStr> date;  // as written
};

/// The tracked changes that brought the mark of a paragraph or a row, or took it away.
struct MarkRevisions {
  std::optional<WmlChangeAttr> insertion;
  std::optional<WmlChangeAttr> moveTo;
  std::optional<WmlChangeAttr> deletion;
  std::optional<WmlChangeAttr> moveFrom;
};

WmlChangeAttr ReadChangeAttr(const xml::Element& element);

}  // namespace inlet::wml
