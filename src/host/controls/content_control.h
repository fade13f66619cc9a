// A content control of the reference host, and an item of one that is a repeating section.
#pragma once

#include <optional>
#include <variant>

#include "host/controls/shared_texts.h"
#include "host/text/tracked_range.h"
#include "platform/host/content_controls.h"

namespace inlet::host {

/// What controls and repeating items both have.
struct NodeState {
  TrackedRange extent;
  SharedText placeholder = SharedTexts::Empty();
  int32_t id = 0;
  int32_t fileId = 0;
  bool isShowingPlaceholder = false;
};

/// Implements `INTxSdtNode` and `INTxSdtKey` for an interface that derives from the first.
template <class Interface>
class ControlNode : public ComObject<Interface, INTxSdtKey> {
 public:
  /// The texts of the node are kept in `texts`.
  ControlNode(TrackedRange extent, SharedTexts& texts) : m_node{extent}, m_texts(texts) {}

  HRESULT SetId(int32_t id) override;
  HRESULT SetFileId(int32_t id) override;
  HRESULT SetPlaceholder(WStrView buildingBlock) override;
  HRESULT SetShowingPlaceholder(bool isShowing) override;
  HRESULT SetKey(WStrView key) override { return SetPlaceholder(key); }
  HRESULT GetKey(WStr& key) override;

  const NodeState& GetNode() const { return m_node; }

 protected:
  SharedTexts& Texts() const { return m_texts; }

 private:
  NodeState m_node;
  SharedTexts& m_texts;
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

/// A document may hold a great many controls, so what few of them have is kept apart.
struct ControlState {
  WStr tag;
  SharedText alias = SharedTexts::Empty();
  ControlType type = ControlType::RichText;
  ControlLevel level = ControlLevel::Inline;
  ControlAppearance appearance = ControlAppearance::BoundingBox;
  uint32_t color = 0;
  bool isTemporary = false;
  bool isControlLocked = false;
  bool areContentsLocked = false;
  /// Null while the control has neither a mapping nor settings of its type.
  std::unique_ptr<ControlDetails> details;

  const TypeSettings& GetSettings() const;
  const DataBinding* GetBinding() const;
};

class ContentControl final : public ControlNode<INTxHostSdt> {
 public:
  using ControlNode::ControlNode;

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

  ControlState m_state;
};

}  // namespace inlet::host
