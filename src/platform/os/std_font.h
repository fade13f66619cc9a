// The standard font object, which controls keep their text's font in.
#pragma once

#include "platform/os/persist.h"

namespace inlet {

inline constexpr GUID CLSID_StdFont = "{0BE35203-8F91-11CE-9DE3-00AA004BB851}"_guid;

struct FontDescription {
  WStr name;
  int64_t size = 0;  // ten-thousandths of a point
  int16_t weight = 400;
  uint16_t charset = 0;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;

  bool operator==(const FontDescription&) const = default;
};

struct IFont : IUnknown {
  static constexpr GUID kIid = "{BEF6E002-A874-101A-8BBA-00AA00300CAB}"_guid;

  virtual const FontDescription& GetDescription() = 0;
};

/// A new font that loads from a property bag or from its stream.
ComPtr<IUnknown> CreateStdFont();

}  // namespace inlet
