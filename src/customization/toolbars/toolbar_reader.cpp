/*
 * Parses the binary toolbar records in one pass from front to back: fixed header values, a run of
 * controls, then customizations, which hold either a whole toolbar with controls of its own or a
 * list of deltas. The read methods share one position and advance it in the order in which the
 * fields lie, so a read added, dropped or moved shifts all that follows. Methods that return bool
 * end the parse at the first bad record, while those that return nothing leave the overrun test to
 * their caller. Controls and customizations are built in locals and appended only when complete.
 */
#include "customization/toolbars/toolbar_reader.h"

#include <algorithm>

namespace inlet {
namespace {

using namespace toolbar;

// The fixed values of a command-bar part's header.
constexpr uint16_t kReserved2 = 0;
constexpr uint8_t kReserved3 = 7;
constexpr uint16_t kReserved4 = 6;
constexpr uint16_t kReserved5 = 12;

constexpr uint8_t kControlSignature = 3;
constexpr uint8_t kControlVersion = 1;
constexpr uint8_t kToolbarSignature = 2;
constexpr uint8_t kToolbarVersion = 1;

// bfCtrlFlags of a control's header
constexpr uint8_t kHasSize = 0x10;
// Control ids without a cid.
constexpr uint16_t kCustomControl = 1;
constexpr uint16_t kControlWithoutCid = 0x1051;
constexpr uint8_t kTypeWithoutData = 0x16;

// bFlags of the general info
constexpr uint8_t kHasCustomText = 0x01;
constexpr uint8_t kHasDescription = 0x02;
constexpr uint8_t kHasExtraInfo = 0x04;

// bFlags of a button
constexpr uint8_t kHasAccelerator = 0x04;
constexpr uint8_t kHasIcon = 0x08;
constexpr uint8_t kHasFaceId = 0x10;

constexpr int32_t kMenuWithName = 1;
constexpr uint16_t kDeltaKindMask = 0x3;
constexpr uint16_t kBadDeltaKind = 3;

constexpr int32_t kBitmapInfoSize = 40;  // what cbDIB counts beyond the bytes that follow
constexpr uint8_t kMostPaletteBits = 8;

// These three groups choose the record that follows a control's general info. A type in none of
// them, such as 5, has no further record.
bool IsButton(uint8_t type) { return type == 1 || type == 16; }
bool IsMenu(uint8_t type) { return type == 10 || type == 12 || type == 13 || type == 14; }
bool IsList(uint8_t type) {
  return type == 2 || type == 3 || type == 4 || type == 6 || type == 9 || type == 20;
}

/// Past the end, reads give zeros and the reader stays overrun, so one test after a record's
/// fixed fields tells whether they were all there.
class ToolbarReader {
 public:
  explicit ToolbarReader(ByteView bytes) : m_bytes(bytes), m_reader(bytes) {}

  bool ReadWrapper(CtbWrapper& wrapper);

 private:
  template <Field T>
  T Read() {
    return m_reader.Read<T>();
  }
  template <Field T>
  void Read(T& field) {
    field = m_reader.Read<T>();
  }
  bool IsSound() const { return !m_reader.IsOverrun(); }
  // The position within the bytes given to the constructor: with 100 bytes given and 60 left, it
  // is 40.
  size_t Tell() const { return m_bytes.size() - m_reader.Rest().size(); }

  /// A checked header field: stored only once it has passed.
  template <Field T>
  bool ReadFixed(std::optional<T>& field, T expected) {
    const T value = Read<T>();
    if (!IsSound() || value != expected) return false;
    field = value;
    return true;
  }

  WStr ReadCharacters(size_t count);
  // The prefix counts characters, not bytes: a prefix of 5 takes 10 more bytes. It is 8 bits wide
  // here and 16 bits in ReadXst, so the two cannot stand in for each other.
  WStr ReadWString() { return ReadCharacters(Read<uint8_t>()); }
  WStr ReadXst() { return ReadCharacters(Read<uint16_t>()); }
  Srect ReadSrect();

  bool ReadControl(Tbc& control);
  bool ReadHeader(TbcHeader& header);
  void ReadGeneralInfo(TbcGeneralInfo& info);
  void ReadExtraInfo(TbcExtraInfo& info);
  bool ReadButton(TbcBSpecific& button);
  bool ReadBitmap(TbcBitmap& bitmap);
  void ReadMenu(TbcMenuSpecific& menu);
  bool ReadList(TbcCdData& list);
  bool ReadCustomization(Customization& customization);
  bool ReadDelta(TbDelta& delta);
  bool ReadCtb(Ctb& ctb);
  bool ReadTb(Tb& tb);
  void ReadVisualData(TbVisualData& data);

  ByteView m_bytes;
  ByteReader m_reader;
};

/// A read past the end gives an empty view without data, which is no source to copy from.
WStr ReadCharactersOf(ByteView bytes) {
  WStr text(bytes.size() / 2, u'\0');
  if (!text.empty()) std::memcpy(text.data(), bytes.data(), text.size() * 2);
  return text;
}

WStr ToolbarReader::ReadCharacters(size_t count) {
  return ReadCharactersOf(m_reader.Take(count * sizeof(char16_t)));
}

Srect ToolbarReader::ReadSrect() {
  Srect rect;
  Read(rect.left);
  Read(rect.top);
  Read(rect.right);
  Read(rect.bottom);
  return rect;
}

bool ToolbarReader::ReadWrapper(CtbWrapper& wrapper) {
  // The caller has already consumed this byte, so it is set from the constant and not read.
  wrapper.reserved1 = kToolbarPartSignature;
  // The chain of tests also fixes the order of the reads, and it stops at the first value that
  // does not match, leaving the later fields unset.
  if (!ReadFixed(wrapper.reserved2, kReserved2) || !ReadFixed(wrapper.reserved3, kReserved3) ||
      !ReadFixed(wrapper.reserved4, kReserved4) || !ReadFixed(wrapper.reserved5, kReserved5) ||
      !ReadFixed(wrapper.cbTBD, static_cast<uint16_t>(TbDelta::kSize))) {
    return false;
  }
  const auto count = Read<uint16_t>();
  const auto size = Read<int32_t>();
  if (!IsSound() || size < 0) return false;
  wrapper.cCust = count;
  wrapper.cbDTBC = size;

  const size_t start = Tell();
  // These controls come with a size in bytes and no count, so the position decides when they end.
  // A size of 0 gives none. Each control that succeeds has consumed at least its header, so the
  // loop moves on.
  while (Tell() - start < static_cast<size_t>(size)) {
    Tbc control;
    if (!ReadControl(control)) return false;
    wrapper.controls.push_back(std::move(control));
  }
  for (uint16_t i = 0; i < count; ++i) {
    Customization customization;
    if (!ReadCustomization(customization)) return false;
    wrapper.customizations.push_back(std::move(customization));
  }
  return true;
}

// The header decides what follows: tcid whether a cid comes next, tct which record closes the
// control. A control of type 0x16 ends right after the cid, without general info.
bool ToolbarReader::ReadControl(Tbc& control) {
  if (!ReadHeader(control.header)) return false;
  const TbcHeader& header = control.header;
  if (header.tcid != kCustomControl && header.tcid != kControlWithoutCid) Read(control.cid);
  if (header.tct == kTypeWithoutData) return IsSound();

  ReadGeneralInfo(control.generalInfo.emplace());
  if (!IsSound()) return false;
  if (IsButton(header.tct)) return ReadButton(control.button.emplace());
  if (IsMenu(header.tct)) {
    ReadMenu(control.menu.emplace());
  } else if (IsList(header.tct) && header.tcid == kCustomControl) {
    return ReadList(control.list.emplace());
  }
  return IsSound();
}

bool ToolbarReader::ReadHeader(TbcHeader& header) {
  Read(header.bSignature);
  Read(header.bVersion);
  // Signature and version are tested before the rest is read, so a position that has no control
  // fails here at once.
  if (!IsSound() || header.bSignature != kControlSignature || header.bVersion != kControlVersion) {
    return false;
  }
  Read(header.bfCtrlFlags);
  Read(header.tct);
  Read(header.tcid);
  Read(header.tbct);
  Read(header.bPriority);
  // Width and height take up bytes only when the flag is set; otherwise both keep their defaults.
  if ((header.bfCtrlFlags & kHasSize) != 0) {
    Read(header.width);
    Read(header.height);
  }
  return IsSound();
}

// The flags say which parts are there, and absent ones take no bytes. A description always brings
// a tooltip with it. With flags 0x05, the custom text is followed directly by the extra info.
void ToolbarReader::ReadGeneralInfo(TbcGeneralInfo& info) {
  Read(info.bFlags);
  if ((info.bFlags & kHasCustomText) != 0) info.customText = ReadWString();
  if ((info.bFlags & kHasDescription) != 0) {
    info.descriptionText = ReadWString();
    info.tooltip = ReadWString();
  }
  if ((info.bFlags & kHasExtraInfo) != 0) ReadExtraInfo(info.extraInfo.emplace());
}

void ToolbarReader::ReadExtraInfo(TbcExtraInfo& info) {
  info.wstrHelpFile = ReadWString();
  Read(info.idHelpContext);
  info.wstrTag = ReadWString();
  info.wstrOnAction = ReadWString();
  info.wstrParam = ReadWString();
  Read(info.tbcu);
  Read(info.tbmg);
}

bool ToolbarReader::ReadButton(TbcBSpecific& button) {
  Read(button.bFlags);
  if ((button.bFlags & kHasIcon) != 0) {
    // Icon and mask come as a pair under the one flag. The face id and the accelerator follow in
    // this order, which is not the order of their flag bits.
    if (!ReadBitmap(button.icon.emplace()) || !ReadBitmap(button.iconMask.emplace())) return false;
  }
  if ((button.bFlags & kHasFaceId) != 0) button.iBtnFace = Read<uint16_t>();
  if ((button.bFlags & kHasAccelerator) != 0) button.wstrAcc = ReadWString();
  return IsSound();
}

bool ToolbarReader::ReadBitmap(TbcBitmap& bitmap) {
  Read(bitmap.cbDIB);
  const ByteView header = m_reader.Take(TbcBitmap::kHeaderSize);
  if (!IsSound()) return false;
  std::ranges::copy(header, bitmap.header.begin());

  const uint8_t bits = bitmap.BitCount();
  // Only depths of 1 to 8 bits have a palette: 4 bits give 16 colors, 24 bits give none. The range
  // test also keeps the shift small whatever the header says.
  const size_t colors = bits >= 1 && bits <= kMostPaletteBits ? size_t{1} << bits : 0;
  for (size_t i = 0; i < colors && IsSound(); ++i) bitmap.colors.push_back(Read<uint32_t>());

  // The pixel data is what cbDIB leaves after the info size and the palette. With 4 bits and a
  // cbDIB of 232, that is 232 - 40 - 64 = 128 bytes. The sum is done in 64 bits, so a negative
  // cbDIB stays negative and simply gives no data.
  const int64_t dataSize =
      int64_t{bitmap.cbDIB} - kBitmapInfoSize - static_cast<int64_t>(sizeof(uint32_t) * colors);
  if (dataSize > 0) {
    const ByteView data = m_reader.Take(static_cast<size_t>(dataSize));
    bitmap.data.assign(data.begin(), data.end());
  }
  return IsSound();
}

void ToolbarReader::ReadMenu(TbcMenuSpecific& menu) {
  Read(menu.tbid);
  if (menu.tbid == kMenuWithName) menu.name = ReadWString();
}

bool ToolbarReader::ReadList(TbcCdData& list) {
  Read(list.cwstrItems);
  // A negative count gives no items. The test after each item ends the loop as soon as the bytes
  // run out, whatever the count claims.
  for (int16_t i = 0; i < list.cwstrItems; ++i) {
    WStr item = ReadWString();
    if (!IsSound()) return false;
    list.wstrList.push_back(std::move(item));
  }
  Read(list.cwstrMRU);
  Read(list.iSel);
  Read(list.cLines);
  Read(list.dxWidth);
  list.wstrEdit = ReadWString();
  return IsSound();
}

bool ToolbarReader::ReadCustomization(Customization& customization) {
  Read(customization.tbidForTBD);
  Read(customization.reserved1);
  Read(customization.ctbds);
  if (!IsSound() || customization.tbidForTBD < 0 || customization.reserved1 != 0) return false;
  // An id of 0 introduces a whole toolbar, and ctbds is then not used as a count. A positive id is
  // followed by ctbds deltas, none if that is negative.
  if (customization.tbidForTBD == 0) return ReadCtb(customization.ctb.emplace());
  for (int16_t i = 0; i < customization.ctbds; ++i) {
    TbDelta delta;
    if (!ReadDelta(delta)) return false;
    customization.deltas.push_back(delta);
  }
  return true;
}

bool ToolbarReader::ReadDelta(TbDelta& delta) {
  Read(delta.flags);
  Read(delta.cidNext);
  Read(delta.cid);
  Read(delta.fc);
  Read(delta.CiTBDE);
  Read(delta.cbTBC);
  // The low two bits of the flags hold the kind: 0x06 gives 2 and passes, 0x07 gives 3 and fails.
  return IsSound() && (delta.flags & kDeltaKindMask) != kBadDeltaKind;
}

bool ToolbarReader::ReadCtb(Ctb& ctb) {
  ctb.name = ReadXst();
  Read(ctb.cbTBData);
  if (!IsSound() || ctb.cbTBData < 0 || !ReadTb(ctb.tb)) return false;
  // Fills the elements that rVisualData already has; no count for them is read. An overrun in here
  // is caught by the test after cCtls.
  for (TbVisualData& data : ctb.rVisualData) ReadVisualData(data);
  Read(ctb.iWCTB);
  Read(ctb.reserved);
  Read(ctb.unused);
  Read(ctb.cCtls);
  if (!IsSound() || ctb.reserved != 0) return false;
  // Nothing is reserved from the count, so a huge one costs no memory: the first control beyond
  // the end of the bytes fails and ends the loop.
  for (uint32_t i = 0; i < ctb.cCtls; ++i) {
    Tbc control;
    if (!ReadControl(control)) return false;
    ctb.controls.push_back(std::move(control));
  }
  return true;
}

bool ToolbarReader::ReadTb(Tb& tb) {
  Read(tb.bSignature);
  Read(tb.bVersion);
  Read(tb.cCL);
  Read(tb.ltbid);
  Read(tb.ltbtr);
  Read(tb.cRowsDefault);
  Read(tb.bFlags);
  if (!IsSound() || tb.bSignature != kToolbarSignature || tb.bVersion != kToolbarVersion) {
    return false;
  }
  tb.name = ReadWString();
  return IsSound();
}

void ToolbarReader::ReadVisualData(TbVisualData& data) {
  Read(data.tbds);
  Read(data.fVisible);
  Read(data.unused1);
  data.rcDock = ReadSrect();
  data.rcFloat = ReadSrect();
}

}  // namespace

// On E_FAIL the wrapper still holds the header fields, controls and customizations completed
// before the failure.
HRESULT ReadToolbarWrapper(ByteView bytes, CtbWrapper& wrapper) {
  return ToolbarReader(bytes).ReadWrapper(wrapper) ? S_OK : E_FAIL;
}

}  // namespace inlet
