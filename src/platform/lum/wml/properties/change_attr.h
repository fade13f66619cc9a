// The attributes that every tracked change carries.
#pragma once

#include <cstdint>
#include <memory>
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

/// A tracked change of properties, with those from before it, which may have been none.
template <class Properties>
struct FormerPropertiesChange {
  WmlChangeAttr attributes;
  std::unique_ptr<Properties> former;  // null when there were none
};

WmlChangeAttr ReadChangeAttr(const xml::Element& element);

}  // namespace inlet::wml
