// The text box that an insert goes into, as far as the plug-in asks about it.
#pragma once

#include "platform/host/text_frame.h"

namespace inlet::host {

class TextFrame final
    : public ComObject<INTxTextFrameHost, INTxRangeOwner, INTxLeasedRange, INTxHostFrame> {
 public:
  struct Traits {
    bool isVertical = false;
    bool isResizableOrRotated = false;
  };

  explicit TextFrame(Traits traits) : m_traits(traits) {}

  HRESULT GetRangeOwner(ComPtr<INTxRangeOwner>& owner) override;

  HRESULT LeaseRange(Position position, ComPtr<INTxLeasedRange>& range) override;
  HRESULT ReleaseRange(INTxLeasedRange& range) override;
  HRESULT GetTextFlow(INTxLeasedRange& range, uint32_t& flow) override;

  HRESULT GetFrame(ComPtr<INTxHostFrame>& frame) override;
  HRESULT GetKind(uint32_t& kind) override;
  HRESULT GetResizeOrRotateFlag(bool& isSet) override;

  int GetLeaseCount() const { return m_leaseCount; }

 private:
  Traits m_traits;
  int m_leaseCount = 0;
};

}  // namespace inlet::host
