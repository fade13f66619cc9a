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

WmlChangeAttr ReadChangeAttr(const xml::Element& element);

}  // namespace inlet::wml
