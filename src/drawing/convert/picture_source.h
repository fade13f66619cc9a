// Where the fill converter gets pictures: from the relationships of the part that is being read.
#pragma once

#include "platform/lum/drawing/media.h"

namespace inlet {

struct INDmlPictureSource {
  virtual HRESULT GetMediaForRelationship(WStrView id, ComPtr<INTxHostMedia>& media) = 0;
  /// Fails, and leaves the receiver alone, unless the relationship is external.
  virtual HRESULT GetExternalTarget(WStrView id, INTxHostMedia& receiver) = 0;

 protected:
  ~INDmlPictureSource() = default;
};

}  // namespace inlet
