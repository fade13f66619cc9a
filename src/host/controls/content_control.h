// A content control of the reference host, and an item of one that is a repeating section.
#pragma once

#include <optional>
#include <variant>

#include "host/controls/control_pool.h"
#include "host/text/tracked_range.h"
#include "platform/host/content_controls.h"

namespace inlet::host {

/// Implements `INTxSdtNode` and `INTxSdtKey` for an interface that derives from the first.
template <class Interface>
class ControlNode : public ComObject<Interface, INTxSdtKey> {
 public:
  /// What the node repeats of others is kept in `pool`.
  ControlNode(TrackedRange extent, ControlPool& pool) : m_extent(extent), m_pool(pool) {}

  HRESULT SetId(int32_t id) override;
  HRESULT SetFileId(int32_t id) override;
  HRESULT SetPlaceholder(WStrView buildingBlock) override;
  HRESULT SetShowingPlaceholder(bool isShowing) override;
  HRESULT SetKey(WStrView key) override { return SetPlaceholder(key); }
  HRESULT GetKey(WStr& key) override;

  const TrackedRange& GetExtent() const { return m_extent; }
  int32_t GetId() const { return m_id; }
  int32_t GetFileId() const { return m_fileId; }
  const WStr& GetPlaceholder() const { return m_placeholder; }
  bool IsShowingPlaceholder() const { return m_isShowingPlaceholder; }

 protected:
  ControlPool& Pool() const { return m_pool; }

 private:
  // A document may hold a great many controls, so the members are in the order that packs them
  // tightest.
  int32_t m_id = 0;
  TrackedRange m_extent;
  SharedText m_placeholder = EmptyText();
  ControlPool& m_pool;
  int32_t m_fileId = 0;
  bool m_isShowingPlaceholder = false;
};

using RepeatingItem = ControlNode<INTxSdtNode>;

struct TextSettings {
  bool isMultiLine = false;
};

struct ListEntry {
  WStr text;
  WStr value;
};

struct ListSettings {
  std::vector<ListEntry> entries;
};

struct GallerySettings {
  WStr category;
  int32_t gallery = 0;
};

struct DateSettings {
  WStr format;
  WStr fullDate;
  int32_t language = 0;
  DateStorage storage = DateStorage::Text;
  DateCalendar calendar = DateCalendar::Western;
};

struct CheckState {
  char16_t symbol;
  WStr font = u"MS Gothic";
};

struct CheckBoxSettings {
  bool isChecked = false;
  CheckState checked{u'☒'};
  CheckState unchecked{u'☐'};
};

struct RepeatingSettings {
  WStr title;
  bool allowsInsertDelete = true;
  std::vector<ComPtr<RepeatingItem>> items;
};

using TypeSettings = std::variant<std::monostate, TextSettings, ListSettings, GallerySettings,
                                  DateSettings, CheckBoxSettings, RepeatingSettings>;

struct DataBinding {
  WStr xpath;
  WStr prefixMappings;
  WStr storeItemId;
};

/// What only some controls have.
struct ControlDetails {
  std::optional<DataBinding> binding;
  TypeSettings settings;
};

/// Controls share their look, and keep what few of them have apart.
struct ControlState {
  const ControlLook* look;  // in the pool
  WStr tag;
  /// Null while the control has neither a mapping nor settings of its type.
  std::unique_ptr<ControlDetails> details;

  const TypeSettings& GetSettings() const;
  const DataBinding* GetBinding() const;
};

class ContentControl final : public ControlNode<INTxHostSdt> {
 public:
  ContentControl(TrackedRange extent, ControlPool& pool)
      : ControlNode(extent, pool), m_state{&pool.DefaultLook(), {}, {}} {}

  HRESULT SetType(ControlType type) override;
  HRESULT SetLevel(ControlLevel level) override;
  HRESULT SetAlias(WStrView alias) override;
  HRESULT SetTag(WStrView tag) override;
  HRESULT SetColour(uint32_t argb) override;
  HRESULT SetAppearance(ControlAppearance appearance) override;
  HRESULT SetTemporary(bool isTemporary) override;
  HRESULT LockControl() override;
  HRESULT LockContents() override;
  HRESULT SetMapping(WStrView xpath, WStrView prefixMappings, WStrView storeItemId) override;
  HRESULT SetMultiLine(bool isMultiLine) override;
  HRESULT AddListEntry(WStrView text, WStrView value) override;
  HRESULT SetDocPartCategory(WStrView category) override;
  HRESULT SetDocPartGallery(int32_t gallery) override;
  HRESULT SetDateLanguage(int32_t lcid) override;
  HRESULT SetDateFormat(WStrView format) override;
  HRESULT SetDateStorage(DateStorage storage) override;
  HRESULT SetCalendar(DateCalendar calendar) override;
  HRESULT SetFullDate(WStrView date) override;
  HRESULT SetChecked(bool isChecked) override;
  HRESULT SetCheckedState(char16_t symbol, WStrView font) override;
  HRESULT SetUncheckedState(char16_t symbol, WStrView font) override;
  HRESULT SetAllowInsertDelete(bool isAllowed) override;
  HRESULT SetSectionTitle(WStrView title) override;
  HRESULT CreateRepeatingItem(TextRange range, ComPtr<INTxSdtNode>& item) override;

  const ControlState& GetState() const { return m_state; }

 private:
  /// Refuses a setting of another type of control.
  template <class Settings, class Field, class Value>
  HRESULT Change(Field Settings::*field, Value&& value);
  template <class Settings>
  Settings* FindSettings();
  ControlDetails& EditDetails();
  template <class Field, class Value>
  void ChangeLook(Field ControlLook::*field, Value value);

  ControlState m_state;
};

}  // namespace inlet::host
