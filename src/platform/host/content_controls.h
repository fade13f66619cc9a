// The host's content controls. Each spans its text together with the two special characters that
// bracket it, and lives as long as the document.
#pragma once

#include "platform/host/text.h"

namespace inlet {

enum class ControlType {
  RichText = 0,
  Text = 1,
  Picture = 2,
  ComboBox = 3,
  DropDownList = 4,
  BuildingBlockGallery = 5,
  Date = 6,
  Group = 7,
  CheckBox = 8,
  RepeatingSection = 9,
  BuildingBlock = 10,
  Other = 11,
};

/// What a control or a custom XML element wraps.
enum class ControlLevel { Inline = 1, Block = 2, Rows = 4, Cells = 8 };
enum class ControlAppearance { BoundingBox = 0, Tags = 1, Hidden = 2 };
enum class DateStorage { Text = 0, Date = 1, DateTime = 2 };
enum class DateCalendar { Western = 0, Arabic = 2, Hebrew = 4, Korea = 5, Taiwan = 6, Japan = 7 };

/// The name of the building block that a control shows while it is empty.
struct INTxSdtKey : IUnknown {
  static constexpr GUID kIid = "{585F4B58-7E27-413D-97C4-B2BFB2DD4246}"_guid;

  virtual HRESULT SetKey(WStrView key) = 0;
  virtual HRESULT GetKey(WStr& key) = 0;
};

/// What a control and an item of a repeating section share. Both also answer `INTxSdtKey`.
struct INTxSdtNode : IUnknown {
  /// The id from `NewControlId` that the brackets carry.
  virtual HRESULT SetId(int32_t id) = 0;
  /// The id that the file gave it, which need not be unique.
  virtual HRESULT SetFileId(int32_t id) = 0;
  virtual HRESULT SetPlaceholder(WStrView buildingBlock) = 0;
  virtual HRESULT SetShowingPlaceholder(bool isShowing) = 0;
};

/// An operation that belongs to another type of control than the one set is refused.
struct INTxHostSdt : INTxSdtNode {
  static constexpr GUID kIid = "{18C92553-CA99-4636-89AD-F47FC0016278}"_guid;

  virtual HRESULT SetType(ControlType type) = 0;
  virtual HRESULT SetLevel(ControlLevel level) = 0;
  virtual HRESULT SetAlias(WStrView alias) = 0;
  virtual HRESULT SetTag(WStrView tag) = 0;
  virtual HRESULT SetColour(uint32_t argb) = 0;
  virtual HRESULT SetAppearance(ControlAppearance appearance) = 0;
  virtual HRESULT SetTemporary(bool isTemporary) = 0;
  virtual HRESULT LockControl() = 0;
  virtual HRESULT LockContents() = 0;
  /// Binds the control to a node of a custom XML part. Its text stays as it is.
  virtual HRESULT SetMapping(WStrView xpath, WStrView prefixMappings, WStrView storeItemId) = 0;

  virtual HRESULT SetMultiLine(bool isMultiLine) = 0;
  virtual HRESULT AddListEntry(WStrView text, WStrView value) = 0;

  virtual HRESULT SetDocPartCategory(WStrView category) = 0;
  virtual HRESULT SetDocPartGallery(int32_t gallery) = 0;

  virtual HRESULT SetDateLanguage(int32_t lcid) = 0;
  virtual HRESULT SetDateFormat(WStrView format) = 0;
  virtual HRESULT SetDateStorage(DateStorage storage) = 0;
  virtual HRESULT SetCalendar(DateCalendar calendar) = 0;
  virtual HRESULT SetFullDate(WStrView date) = 0;

  virtual HRESULT SetChecked(bool isChecked) = 0;
  virtual HRESULT SetCheckedState(char16_t symbol, WStrView font) = 0;
  virtual HRESULT SetUncheckedState(char16_t symbol, WStrView font) = 0;

  virtual HRESULT SetAllowInsertDelete(bool isAllowed) = 0;
  virtual HRESULT SetSectionTitle(WStrView title) = 0;
  virtual HRESULT CreateRepeatingItem(TextRange range, ComPtr<INTxSdtNode>& item) = 0;
};

struct INTxSdtService : IUnknown {
  static constexpr GUID kIid = "{D73BE968-C4D0-406E-9B66-CDB21BB4CCCA}"_guid;

  /// Never 0, and never the same twice in one document.
  virtual int32_t NewControlId() = 0;
  /// Refuses a range that does not begin and end with a control's brackets.
  virtual HRESULT CreateControl(TextRange range, ComPtr<INTxHostSdt>& control) = 0;
};

}  // namespace inlet
