/*
 * Applies the settings that a caller makes on a content control, asking the call gate before
 * anything changes. What a control shows and allows goes into a look shared through the pool, its
 * data mapping and the settings of its type go into details made on demand, and the tag stays in
 * the control itself. SetType must come before the settings of that type, because it picks the
 * alternative that the variant holds, and setters for another alternative are refused.
 */
#include "host/controls/content_control.h"

#include "host/call_gate.h"

namespace inlet::host {
namespace {

constexpr const char* kOtherType = "the setting belongs to another type of control";

// Types without a case, such as RichText, get the empty alternative and so need no details. A
// combo box and a drop-down list share one kind of settings, so the same setters serve both.
TypeSettings DefaultSettingsOf(ControlType type) {
  switch (type) {
    case ControlType::Text: return TextSettings();
    case ControlType::ComboBox:
    case ControlType::DropDownList: return ListSettings();
    case ControlType::BuildingBlock:
    case ControlType::BuildingBlockGallery: return GallerySettings();
    case ControlType::Date: return DateSettings();
    case ControlType::CheckBox: return CheckBoxSettings();
    case ControlType::RepeatingSection: return RepeatingSettings();
    default: return {};
  }
}

// Two shared texts go to the plain overload below, which wins over a template, so an alias is
// never compared letter by letter.
template <class Value>
bool IsSame(const Value& a, const Value& b) {
  return a == b;
}

/// Shared texts are equal exactly when their addresses are.
bool IsSame(SharedText a, SharedText b) { return &a.get() == &b.get(); }

}  // namespace

const TypeSettings& ControlState::GetSettings() const {
  // The result is a reference, so a control without details needs an empty value that outlives the
  // call; all such controls share this one.
  static const TypeSettings kNone;
  return details ? details->settings : kNone;
}

const DataBinding* ControlState::GetBinding() const {
  return details && details->binding ? &*details->binding : nullptr;
}

template <class Interface>
HRESULT ControlNode<Interface>::SetId(int32_t id) {
  ADMIT_CALL();
  m_id = id;
  return S_OK;
}

template <class Interface>
HRESULT ControlNode<Interface>::SetFileId(int32_t id) {
  ADMIT_CALL();
  m_fileId = id;
  return S_OK;
}

template <class Interface>
HRESULT ControlNode<Interface>::SetPlaceholder(WStrView buildingBlock) {
  ADMIT_CALL();
  // Controls with the same placeholder refer to one pooled copy. SetKey also ends here, so the
  // gate sees it under the name SetPlaceholder.
  m_placeholder = m_pool.Share(buildingBlock);
  return S_OK;
}

template <class Interface>
HRESULT ControlNode<Interface>::SetShowingPlaceholder(bool isShowing) {
  ADMIT_CALL();
  m_isShowingPlaceholder = isShowing;
  return S_OK;
}

template <class Interface>
HRESULT ControlNode<Interface>::GetKey(WStr& key) {
  ADMIT_CALL();
  key = m_placeholder.get();
  return S_OK;
}

// The member templates are defined in this source file, so the two instantiations that others link
// against have to be made here.
template class ControlNode<INTxSdtNode>;
template class ControlNode<INTxHostSdt>;

// Null both when there are no details and when they hold settings of another type. A later SetType
// can invalidate the pointer.
template <class Settings>
Settings* ContentControl::FindSettings() {
  return m_state.details ? std::get_if<Settings>(&m_state.details->settings) : nullptr;
}

// A look may belong to many controls, so it is never edited in place: a copy is changed, and the
// control then points at the pool's equal of that copy. If ten controls share a look and one turns
// red, the other nine keep theirs. An unchanged value returns early and spares the copy and the
// lookup.
template <class Field, class Value>
void ContentControl::ChangeLook(Field ControlLook::*field, Value value) {
  if (IsSame(m_state.look->*field, Field(value))) return;
  ControlLook look = *m_state.look;
  look.*field = value;
  m_state.look = &Pool().Share(look);
}

ControlDetails& ContentControl::EditDetails() {
  if (!m_state.details) m_state.details = std::make_unique<ControlDetails>();
  return *m_state.details;
}

// Does not ask the gate itself, as the public setters have done so under their own names. A
// refusal changes nothing.
template <class Settings, class Field, class Value>
HRESULT ContentControl::Change(Field Settings::*field, Value&& value) {
  auto* settings = FindSettings<Settings>();
  if (!settings) return RefuseCall(kOtherType);
  settings->*field = std::forward<Value>(value);
  return S_OK;
}

HRESULT ContentControl::SetType(ControlType type) {
  ADMIT_CALL();
  ChangeLook(&ControlLook::type, type);
  TypeSettings settings = DefaultSettingsOf(type);
  // Existing details must be overwritten even by the empty alternative. Otherwise a check box
  // turned into rich text would still accept SetChecked. Setting the same type again also resets
  // its settings, so list entries are lost, but a mapping survives.
  if (m_state.details || !std::holds_alternative<std::monostate>(settings)) {
    EditDetails().settings = std::move(settings);
  }
  return S_OK;
}

HRESULT ContentControl::SetLevel(ControlLevel level) {
  ADMIT_CALL();
  ChangeLook(&ControlLook::level, level);
  return S_OK;
}

HRESULT ContentControl::SetAlias(WStrView alias) {
  ADMIT_CALL();
  // The alias is pooled first because looks compare aliases by address.
  ChangeLook(&ControlLook::alias, Pool().Share(alias));
  return S_OK;
}

HRESULT ContentControl::SetTag(WStrView tag) {
  ADMIT_CALL();
  m_state.tag = tag;
  return S_OK;
}

HRESULT ContentControl::SetColour(uint32_t argb) {
  ADMIT_CALL();
  ChangeLook(&ControlLook::color, argb);
  return S_OK;
}

HRESULT ContentControl::SetAppearance(ControlAppearance appearance) {
  ADMIT_CALL();
  ChangeLook(&ControlLook::appearance, appearance);
  return S_OK;
}

HRESULT ContentControl::SetTemporary(bool isTemporary) {
  ADMIT_CALL();
  ChangeLook(&ControlLook::isTemporary, isTemporary);
  return S_OK;
}

HRESULT ContentControl::LockControl() {
  ADMIT_CALL();
  ChangeLook(&ControlLook::isControlLocked, true);
  return S_OK;
}

HRESULT ContentControl::LockContents() {
  ADMIT_CALL();
  ChangeLook(&ControlLook::areContentsLocked, true);
  return S_OK;
}

HRESULT ContentControl::SetMapping(WStrView xpath, WStrView prefixMappings, WStrView storeItemId) {
  ADMIT_CALL();
  // All three parts are replaced together, and this works for a control of any type. Details made
  // just for the mapping hold no type settings.
  EditDetails().binding = DataBinding{WStr(xpath), WStr(prefixMappings), WStr(storeItemId)};
  return S_OK;
}

HRESULT ContentControl::AddListEntry(WStrView text, WStrView value) {
  ADMIT_CALL();
  auto* list = FindSettings<ListSettings>();
  if (!list) return RefuseCall(kOtherType);
  // Entries are appended in call order, and duplicates are kept.
  list->entries.push_back({WStr(text), WStr(value)});
  return S_OK;
}

HRESULT ContentControl::SetMultiLine(bool isMultiLine) {
  ADMIT_CALL();
  return Change(&TextSettings::isMultiLine, isMultiLine);
}

HRESULT ContentControl::SetDocPartCategory(WStrView category) {
  ADMIT_CALL();
  return Change(&GallerySettings::category, category);
}

HRESULT ContentControl::SetDocPartGallery(int32_t gallery) {
  ADMIT_CALL();
  return Change(&GallerySettings::gallery, gallery);
}

HRESULT ContentControl::SetDateLanguage(int32_t lcid) {
  ADMIT_CALL();
  return Change(&DateSettings::language, lcid);
}

HRESULT ContentControl::SetDateFormat(WStrView format) {
  ADMIT_CALL();
  return Change(&DateSettings::format, format);
}

HRESULT ContentControl::SetDateStorage(DateStorage storage) {
  ADMIT_CALL();
  return Change(&DateSettings::storage, storage);
}

HRESULT ContentControl::SetCalendar(DateCalendar calendar) {
  ADMIT_CALL();
  return Change(&DateSettings::calendar, calendar);
}

HRESULT ContentControl::SetFullDate(WStrView date) {
  ADMIT_CALL();
  return Change(&DateSettings::fullDate, date);
}

HRESULT ContentControl::SetChecked(bool isChecked) {
  ADMIT_CALL();
  return Change(&CheckBoxSettings::isChecked, isChecked);
}

HRESULT ContentControl::SetCheckedState(char16_t symbol, WStrView font) {
  ADMIT_CALL();
  // Symbol and font are replaced as a pair.
  return Change(&CheckBoxSettings::checked, CheckState{symbol, WStr(font)});
}

HRESULT ContentControl::SetUncheckedState(char16_t symbol, WStrView font) {
  ADMIT_CALL();
  return Change(&CheckBoxSettings::unchecked, CheckState{symbol, WStr(font)});
}

HRESULT ContentControl::SetAllowInsertDelete(bool isAllowed) {
  ADMIT_CALL();
  return Change(&RepeatingSettings::allowsInsertDelete, isAllowed);
}

HRESULT ContentControl::SetSectionTitle(WStrView title) {
  ADMIT_CALL();
  return Change(&RepeatingSettings::title, title);
}

HRESULT ContentControl::CreateRepeatingItem(TextRange range, ComPtr<INTxSdtNode>& item) {
  ADMIT_CALL();
  auto* section = FindSettings<RepeatingSettings>();
  if (!section) return RefuseCall(kOtherType);
  const TrackedRange& extent = GetExtent();
  // An item must lie strictly inside, clear of the section's first and last characters. For a
  // section at 10 with length 10, End() is 20: an item at 11 may have length 8 at most, ending at
  // 19, since 9 would reach the closing character. Comparing with the remaining length avoids
  // adding two numbers from the caller.
  if (range.start <= extent.Get().start || range.length <= 0 ||
      range.length >= extent.Get().End() - range.start) {
    return RefuseCall("a repeating item lies outside its section");
  }
  // The section keeps a reference too, until a SetType discards its settings. The item uses the
  // same pool as the section.
  item = section->items.emplace_back(
      MakeCom<RepeatingItem>(TrackedRange(extent.GetStory(), range), Pool()));
  return S_OK;
}

}  // namespace inlet::host
