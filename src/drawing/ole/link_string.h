// A link's text: the file, and after the first "!" the item in it (a range, a sheet, a bookmark).
#pragma once

#include "platform/os/text.h"

namespace inlet {

struct LinkParts {
  WStr file;
  WStr item;
};

inline LinkParts SplitLinkString(WStrView link) {
  const size_t mark = link.find(u'!');
  if (mark == WStrView::npos) return {WStr(link), {}};
  return {WStr(link.substr(0, mark)), WStr(link.substr(mark + 1))};
}

}  // namespace inlet
