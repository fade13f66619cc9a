// The host's lists. It keeps every list alive for as long as the document lives, so a paragraph
// bag points at one without a reference.
#pragma once

#include <array>

#include "platform/os/lock_buffer.h"
#include "values/property_bag.h"

namespace inlet {

inline constexpr int32_t kListLevelCount = 9;

constexpr bool IsListLevel(int32_t level) { return level >= 0 && level < kListLevelCount; }

/// What stands before a list item. The character with code n, 1 to 9, is the number of level n - 1.
struct LevelText {
  WStr text;
  /// For each level, where its number stands in the text, counted from 1; 0 when it has none.
  std::array<uint8_t, kListLevelCount> positions{};

  bool operator==(const LevelText&) const = default;
};

enum class LevelSuffix : uint8_t { Tab = 0, Space = 1, Nothing = 2 };
enum class LevelJustification : uint8_t { Left = 0, Center = 1, Right = 2 };
enum class PictureFormat {
  Unknown = 0,
  Emf = 2,
  Wmf = 3,
  Pict = 4,
  Jpeg = 5,
  Png = 6,
  Dib = 7,
  Gif = 9,
};

struct NTxListLevelRecord {
  static constexpr uint16_t kNoNumber = 0x7FFF;

  LevelText text;
  int32_t start = 0;
  uint16_t numberFormat = 0;  // a wml::NumberFormat before `None`, or kNoNumber
  bool isLegal = false;       // the numbers of the other levels show as digits
  bool hasRestartLimit = false;
  uint8_t restartLimit = 0;  // only this many of the levels above restart the count
  LevelSuffix suffix = LevelSuffix::Tab;
  LevelJustification justification = LevelJustification::Left;

  // What a derived list takes from the record: only the start, or all of it.
  bool overridesStart = false;
  bool overridesLevel = false;

  bool isLegacy = false;
  int32_t legacySpace = 0;   // twips
  int32_t legacyIndent = 0;  // twips

  ComPtr<INLockBuffer> picture;  // of a picture bullet
  PictureFormat pictureFormat = PictureFormat::Unknown;

  lum::NPropertyBagRef runBag;
  lum::NPropertyBagRef paragraphBag;
};

struct INTxHostStyle;

/// Each operation fails for a level outside 0 to 8.
struct INTxHostList : IUnknown {
  virtual HRESULT GetLevels(int32_t first, std::span<NTxListLevelRecord> records) = 0;
  virtual HRESULT SetLevels(int32_t first, std::span<const NTxListLevelRecord> records) = 0;
  /// Tells the list which paragraph style numbers with one of its levels.
  virtual HRESULT LinkStyle(int32_t level, INTxHostStyle& style) = 0;
  /// Gives a level whose bullet is a picture the picture's bytes.
  virtual HRESULT SetLevelPicture(int32_t level, PictureFormat format, INLockBuffer& picture) = 0;
};

struct INTxListService : IUnknown {
  static constexpr GUID kIid = "{B0E56FC0-7B12-4541-A962-AD0972D60E8C}"_guid;
  static constexpr int32_t kNoId = -1;

  /// `nsid` is the number by which documents recognise the same list, or kNoId.
  virtual HRESULT CreateList(WStrView name, int32_t nsid, ComPtr<INTxHostList>& list) = 0;
  /// A list that shows the levels of `base` wherever it does not override them.
  virtual HRESULT DeriveList(INTxHostList& base, int32_t id, ComPtr<INTxHostList>& list) = 0;
};

}  // namespace inlet
