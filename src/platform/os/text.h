// UTF-16 text, the form in which all text passes between the libraries and the host.
#pragma once

#include <string>
#include <string_view>

namespace inlet {

using WStr = std::u16string;
using WStrView = std::u16string_view;

/// Malformed input becomes replacement characters.
WStr FromUtf8(std::string_view text);
std::string ToUtf8(WStrView text);

/// The form in which two texts that differ only in case are equal.
WStr FoldCase(WStrView text);
bool EqualsIgnoringCase(WStrView a, WStrView b);

/// Changes only the letters A to Z.
std::string ToLowerAscii(std::string_view text);

}  // namespace inlet
