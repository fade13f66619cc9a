#include "customization/vba/control_attributes.h"

#include <limits>

namespace inlet {
namespace {

constexpr WStrView kMarker = u"Attribute VB_Control = \"";
/// The index follows the comma after the name, and a blank.
constexpr size_t kIndexDistance = 2;

int32_t ParseIndex(WStrView text) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  int32_t index = 0;
  for (const char16_t c : text) {
    if (c < u'0' || c > u'9') break;
    const int digit = c - u'0';
    index = index > (kMax - digit) / 10 ? kMax : index * 10 + digit;
  }
  return index;
}

}  // namespace

void ParseVbControlAttributes(WStrView text, ControlIndexMap& indexes) {
  // The source is text: what follows a NUL in it is none of its lines.
  text = text.substr(0, text.find(u'\0'));
  for (size_t at = text.find(kMarker); at != WStrView::npos; at = text.find(kMarker, at)) {
    const size_t nameStart = at + kMarker.size();
    const size_t comma = text.find(u',', nameStart);
    if (comma == WStrView::npos) return;
    const size_t indexStart = std::min(comma + kIndexDistance, text.size());
    indexes.insert_or_assign(WStr(text.substr(nameStart, comma - nameStart)),
                             ParseIndex(text.substr(indexStart)));
    at = comma;
  }
}

}  // namespace inlet
