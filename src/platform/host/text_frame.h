// What the host tells about the text box or frame that an insert goes into.
#pragma once

#include "platform/host/text.h"

namespace inlet {

struct INTxHostFrame : IUnknown {
  static constexpr uint32_t kClassMask = 0xFFFF0000;
  static constexpr uint32_t kTextBoxClass = 0x00030000;

  virtual HRESULT GetKind(uint32_t& kind) = 0;
  virtual HRESULT GetResizeOrRotateFlag(bool& isSet) = 0;
};

struct INTxLeasedRange : IUnknown {
  virtual HRESULT GetFrame(ComPtr<INTxHostFrame>& frame) = 0;
};

struct INTxRangeOwner : IUnknown {
  static constexpr uint32_t kVerticalFlow = 0x1;

  /// Each range that is leased must be released.
  virtual HRESULT LeaseRange(Position position, ComPtr<INTxLeasedRange>& range) = 0;
  virtual HRESULT ReleaseRange(INTxLeasedRange& range) = 0;
  virtual HRESULT GetTextFlow(INTxLeasedRange& range, uint32_t& flow) = 0;
};

struct INTxTextFrameHost : IUnknown {
  static constexpr GUID kIid = "{14EFEBDA-BED0-405D-A60F-B26F167A1748}"_guid;

  virtual HRESULT GetRangeOwner(ComPtr<INTxRangeOwner>& owner) = 0;
};

}  // namespace inlet
