// The data behind a picture. The host implements both interfaces, and all the fills that show one
// picture share its media.
#pragma once

#include "platform/os/stream.h"
#include "platform/os/text.h"

namespace inlet {

struct INTxHostMedia : IUnknown {
  /// Whether the picture's bytes have arrived. A link is not data.
  virtual bool HasData() = 0;
  virtual HRESULT SetData(Bytes data) = 0;
  /// Keeps the external address as text; nothing is fetched.
  virtual HRESULT SetTarget(WStrView url) = 0;
};

struct INMediaManage : IUnknown {
  /// An empty picture whose bytes arrive later.
  virtual HRESULT CreateMedia(ComPtr<INTxHostMedia>& media) = 0;
  virtual HRESULT CreateLinkedMedia(WStrView url, ComPtr<INTxHostMedia>& media) = 0;
};

}  // namespace inlet
