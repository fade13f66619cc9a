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
  /// The same for a part that many places name, such as a header: it is parsed only once.
  HRESULT ReadOften(WmlContentCallBack& callback) const;

 private:
  using Parser = HRESULT (lum::Part::*)(xml::BlockHandler&) const;

  HRESULT ReadWith(Parser parse, WmlContentCallBack& callback) const;
};

}  // namespace inlet::wml
