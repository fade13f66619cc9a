// The records of a document's custom toolbars, as the file stores them. The host builds its
// toolbars from them; the filter interprets only what it needs to find the next record. Fields
// keep their names in the file format, and a part that a record's flags or type leave out is
// absent.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/os/stream.h"
#include "platform/os/text.h"

namespace inlet::toolbar {

struct Srect {
  int16_t left = 0;
  int16_t top = 0;
  int16_t right = 0;
  int16_t bottom = 0;
};

struct TbVisualData {
  uint8_t tbds = 0;  // the docking state
  uint8_t fVisible = 0;
  uint16_t unused1 = 0;
  Srect rcDock;
  Srect rcFloat;
};

struct Tb {
  uint8_t bSignature = 0;
  uint8_t bVersion = 0;
  int16_t cCL = 0;
  int32_t ltbid = 0;
  uint32_t ltbtr = 0;
  uint16_t cRowsDefault = 0;
  uint16_t bFlags = 0;
  WStr name;
};

struct TbcHeader {
  uint8_t bSignature = 0;
  uint8_t bVersion = 0;
  uint8_t bfCtrlFlags = 0;
  uint8_t tct = 0;  // the control's type
  uint16_t tcid = 0;
  uint32_t tbct = 0;
  uint8_t bPriority = 0;
  uint16_t width = 0;
  uint16_t height = 0;
};

struct TbcExtraInfo {
  WStr wstrHelpFile;
  int32_t idHelpContext = 0;
  WStr wstrTag;
  WStr wstrOnAction;
  WStr wstrParam;
  uint8_t tbcu = 0;
  uint8_t tbmg = 0;
};

struct TbcGeneralInfo {
  uint8_t bFlags = 0;
  std::optional<WStr> customText;
  std::optional<WStr> descriptionText;
  std::optional<WStr> tooltip;
  std::optional<TbcExtraInfo> extraInfo;
};

/// A button's icon: a 30-byte header, whose byte 9 is the bit count, its colours and its bits.
struct TbcBitmap {
  static constexpr size_t kHeaderSize = 30;
  static constexpr size_t kBitCountByte = 9;

  int32_t cbDIB = 0;
  std::array<uint8_t, kHeaderSize> header{};
  std::vector<uint32_t> colors;
  Bytes data;

  uint8_t BitCount() const { return header[kBitCountByte]; }
};

struct TbcBSpecific {
  uint8_t bFlags = 0;
  std::optional<TbcBitmap> icon;
  std::optional<TbcBitmap> iconMask;
  std::optional<uint16_t> iBtnFace;
  std::optional<WStr> wstrAcc;
};

struct TbcMenuSpecific {
  int32_t tbid = 0;
  std::optional<WStr> name;
};

/// The items of a custom list or combo box.
struct TbcCdData {
  int16_t cwstrItems = 0;
  std::vector<WStr> wstrList;
  int16_t cwstrMRU = 0;
  int16_t iSel = 0;
  int16_t cLines = 0;
  int16_t dxWidth = 0;
  WStr wstrEdit;
};

/// One control.
struct Tbc {
  TbcHeader header;
  uint32_t cid = 0;
  std::optional<TbcGeneralInfo> generalInfo;
  std::optional<TbcBSpecific> button;
  std::optional<TbcMenuSpecific> menu;
  std::optional<TbcCdData> list;
};

/// A change to a built-in toolbar, kept as it is.
struct TbDelta {
  static constexpr size_t kSize = 18;

  uint16_t flags = 0;  // dopr in bits 0-1, fAtEnd in bit 2, ibts in bits 3-8
  int32_t cidNext = 0;
  int32_t cid = 0;
  int32_t fc = 0;
  uint16_t CiTBDE = 0;
  uint16_t cbTBC = 0;
};

/// A custom toolbar.
struct Ctb {
  static constexpr size_t kVisualDataCount = 5;

  WStr name;
  int32_t cbTBData = 0;
  Tb tb;
  std::array<TbVisualData, kVisualDataCount> rVisualData{};
  int32_t iWCTB = 0;
  uint16_t reserved = 0;
  uint16_t unused = 0;
  uint32_t cCtls = 0;
  std::vector<Tbc> controls;
};

/// Either a custom toolbar or the changes to a built-in one.
struct Customization {
  int32_t tbidForTBD = 0;
  uint16_t reserved1 = 0;
  int16_t ctbds = 0;
  std::optional<Ctb> ctb;
  std::vector<TbDelta> deltas;
};

/// The whole command-bar part. A header field is present once it has been read and found sound.
struct CtbWrapper {
  uint8_t reserved1 = 0;
  std::optional<uint16_t> reserved2;
  std::optional<uint8_t> reserved3;
  std::optional<uint16_t> reserved4;
  std::optional<uint16_t> reserved5;
  std::optional<uint16_t> cbTBD;
  std::optional<uint16_t> cCust;
  std::optional<int32_t> cbDTBC;
  std::vector<Tbc> controls;
  std::vector<Customization> customizations;
};

}  // namespace inlet::toolbar
