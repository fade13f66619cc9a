// The containers of tracked content, and the marks around tracked content controls.
#pragma once

#include "platform/lum/wml/content_reader.h"
#include "platform/lum/wml/properties/change_attr.h"

namespace inlet::wml {

/// w:ins, w:del, w:moveTo or w:moveFrom, as the kind says.
struct WmlInsDel : WmlContentItem {
  using WmlContentItem::WmlContentItem;

  WmlChangeAttr change;
  WmlContents contents;
};

/// The start or the end of a range in which the brackets of controls were inserted or deleted.
struct WmlSdtRevMark : WmlContentItem {
  using WmlContentItem::WmlContentItem;

  WmlChangeAttr change;  // an end has only the id
};

std::unique_ptr<WmlInsDel> ReadInsDel(const xml::Element& element, const lum::Part& part);
std::unique_ptr<WmlSdtRevMark> ReadSdtRevMark(const xml::Element& element);

}  // namespace inlet::wml
