// A link's text, the file and after the first "!" the item in it (a range, a sheet, a bookmark),
// and the flags that say how the link is kept up to date.
#pragma once

#include "platform/host/ole_object.h"
#include "platform/lum/vml/picture.h"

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

/// ole_link_flag: an automatic update, and the kind of picture that the link keeps.
inline uint32_t ComputeOleLinkFlags(const vml::NVmlOleData& data) {
  uint32_t flags = 0;
  if (data.UpdateMode() == vml::VmlOleUpdateMode::Always) flags |= ole_link_flag::kAutomatic;
  if (data.LinkType() == vml::VmlOleLinkType::Bitmap) {
    flags |= ole_link_flag::kBitmap;
  } else if (data.LinkType() != vml::VmlOleLinkType::None) {
    flags |= ole_link_flag::kPicture;
  }
  return flags;
}

}  // namespace inlet
