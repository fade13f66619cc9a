// Streams a part that holds text into a content callback.
#pragma once

#include "platform/lum/package/part.h"

namespace inlet::wml {

class WmlContentCallBack;

/// A part that holds the text of one or more stories.
struct WmlPart : lum::Part {
  /// Hands over each block as soon as it is parsed, so what precedes a damaged place arrives.
  /// The callback may read other parts and may throw.
  HRESULT Read(WmlContentCallBack& callback) const;
};

}  // namespace inlet::wml
