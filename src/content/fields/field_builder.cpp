/*
 * Builds host fields from parts that arrive one by one, separately for each kind of story.
 * PushField queues a field while its settings are read, MarkBegin moves it to the stack of open
 * fields, and MarkEnd creates the host field once the positions are known. BeginField opens a
 * field without the queue. Pending fields leave in the order they came, open ones innermost first.
 */
#include "content/fields/field_builder.h"

#include "framework/story_context.h"
#include "platform/host/document.h"
#include "platform/os/enum_map.h"

namespace inlet {
namespace {

constexpr EnumMap<FieldType, FormFieldKind> kFormFieldKinds{
    {FieldType::FormText, FormFieldKind::Text},
    {FieldType::FormCheckBox, FormFieldKind::CheckBox},
    {FieldType::FormDropDown, FormFieldKind::DropDown}};

bool IsFormField(FieldType type) { return Lookup(kFormFieldKinds, type).has_value(); }

FormFieldKind KindOf(INFormFieldData& data) {
  if (Query<INCheckBoxFieldData>(&data)) return FormFieldKind::CheckBox;
  if (Query<INDropDownFieldData>(&data)) return FormFieldKind::DropDown;
  // Text is what remains when the data offers neither of the other interfaces.
  return FormFieldKind::Text;
}

void CopyCommonProperties(INFormFieldData& source, INFormFieldData& target) {
  using Data = INFormFieldData;
  // A value that cannot be read is skipped, so the target keeps its own. What belongs to one kind
  // only, such as the state of a check box, is not carried over.
  const auto copy = [&]<class Value>(HRESULT (Data::*get)(Value&), auto set) {
    Value value{};
    if (Succeeded((source.*get)(value))) (target.*set)(value);
  };
  copy(&Data::GetLabel, &Data::SetLabel);
  copy(&Data::GetTabIndex, &Data::SetTabIndex);
  copy(&Data::GetHelpTextType, &Data::SetHelpTextType);
  copy(&Data::GetStatusTextType, &Data::SetStatusTextType);
  copy(&Data::GetEntryMacro, &Data::SetEntryMacro);
  copy(&Data::GetExitMacro, &Data::SetExitMacro);
  copy(&Data::GetHelpText, &Data::SetHelpText);
  copy(&Data::GetStatusText, &Data::SetStatusText);
  copy(&Data::GetName, &Data::SetName);
}

/// Returns where the character went.
Position WriteFieldChar(NTxStoryContext& story, SpecialChar code, const lum::NPropertyBagRef& bag) {
  const Position position = story.GetAbsolutePosition();
  story.InsertSpecialChar(code, bag);
  return position;
}

}  // namespace

void NTxFieldBuilder::PendingFields::PopFront() {
  // Moves an index and erases only when more than half is used up, which saves shifting the
  // records on each call. With 5 records, two calls give 1 and 2; the third gives 3, above 5 / 2 =
  // 2, so three are erased and the index returns to 0. The queue must not be empty.
  ++m_first;
  if (Empty()) {
    m_records.clear();
    m_first = 0;
  } else if (m_first > m_records.size() / 2) {
    m_records.erase(m_records.begin(), m_records.begin() + static_cast<ptrdiff_t>(m_first));
    m_first = 0;
  }
}

NTxFieldBuilder::NTxFieldBuilder(INTxHostDocument& hostDocument)
    : m_fieldManager(Query<INTxFieldManager>(GetService<INTxFieldService>(hostDocument).Get())) {}

void NTxFieldBuilder::PushField(StoryKind story, bool isLocked, FieldType type) {
  FieldRecord& record = FieldsOf(story).pending.PushBack();
  record.type = type;
  record.isLocked = isLocked;
}

void NTxFieldBuilder::BeginField(NTxStoryContext& story, bool isLocked, FieldType type,
                                 const lum::NPropertyBagRef& bag) {
  FieldRecord& record = FieldsOf(story.GetKind()).open.emplace_back();
  record.type = type;
  record.isLocked = isLocked;
  record.positions.start = WriteFieldChar(story, SpecialChar::FieldBegin, bag);
}

HRESULT NTxFieldBuilder::SetPendingType(StoryKind story, FieldType type) {
  FieldRecord* record = FindLastPending(story);
  // A type can be set once: only an unknown one is replaced, and only by a known one.
  if (!record || record->type != FieldType::Unknown || type == FieldType::Unknown) return E_FAIL;
  record->type = type;
  return S_OK;
}

void NTxFieldBuilder::SetFieldData(StoryKind story, WStr data) {
  if (FieldRecord* record = FindLastPending(story)) record->data = std::move(data);
}

void NTxFieldBuilder::SetLinkFlags(StoryKind story, uint32_t flags) {
  auto& open = FieldsOf(story).open;
  // Unlike the other setters this one works on an open field, so the begin must be written and the
  // type known by now. Otherwise the flags are dropped.
  if (!open.empty() && open.back().type == FieldType::Link) open.back().linkFlags = flags;
}

void NTxFieldBuilder::MarkBegin(NTxStoryContext& story, const lum::NPropertyBagRef& bag) {
  auto& [pending, open] = FieldsOf(story.GetKind());
  if (pending.Empty()) return;
  // The oldest pending field begins, while the setters change the newest: after A and B are
  // pushed, settings go to B and the next begin is A's. The record is moved out first because
  // PopFront may erase it.
  open.push_back(std::move(pending.Front()));
  pending.PopFront();
  open.back().positions.start = WriteFieldChar(story, SpecialChar::FieldBegin, bag);
}

void NTxFieldBuilder::MarkSeparator(NTxStoryContext& story, const lum::NPropertyBagRef& bag) {
  auto& open = FieldsOf(story.GetKind()).open;
  if (open.empty()) return;
  open.back().positions.separator = WriteFieldChar(story, SpecialChar::FieldSeparator, bag);
}

void NTxFieldBuilder::MarkEnd(NTxStoryContext& story, const lum::NPropertyBagRef& bag) {
  auto& open = FieldsOf(story.GetKind()).open;
  if (open.empty()) return;
  FieldRecord& record = open.back();
  // A form field that came without a separator gets one right before its end, so its result is
  // empty.
  if (IsFormField(record.type) && record.positions.separator == kNoPosition) {
    MarkSeparator(story, bag);
  }
  record.positions.end = WriteFieldChar(story, SpecialChar::FieldEnd, bag);
  // The record is a reference into the stack, so it may be popped only after this call.
  CreateHostField(record);
  open.pop_back();
}

NTxFieldBuilder::FieldRecord* NTxFieldBuilder::FindLastPending(StoryKind story) {
  auto& pending = FieldsOf(story).pending;
  return pending.Empty() ? nullptr : &pending.Back();
}

INFormFieldData* NTxFieldBuilder::GetPendingFormData(StoryKind story, FormFieldKind kind) {
  FieldRecord* record = FindLastPending(story);
  if (!record) return nullptr;
  // The first request fixes the kind, and later ones get the same object whatever kind they ask
  // for. ReconcileFormData settles a mismatch at the end.
  if (!record->formData) record->formData = CreateFormData(kind);
  return record->formData.Get();
}

ComPtr<INFormFieldData> NTxFieldBuilder::CreateFormData(FormFieldKind kind) {
  ComPtr<INFormFieldData> data;
  if (m_fieldManager) m_fieldManager->CreateFormFieldData(kind, data);
  return data;
}

// The settings are read before the instruction, which may turn out to name another kind of field.
ComPtr<INFormFieldData> NTxFieldBuilder::ReconcileFormData(const FieldRecord& record) {
  const auto kind = Lookup(kFormFieldKinds, record.type);
  if (!kind) return nullptr;
  // If settings were read as a check box and the instruction says FormText, new text data is made
  // and takes over just the common properties. A form field without settings gets fresh data.
  if (record.formData && KindOf(*record.formData) == kind) return record.formData;
  ComPtr<INFormFieldData> data = CreateFormData(*kind);
  if (data && record.formData) CopyCommonProperties(*record.formData, *data);
  return data;
}

void NTxFieldBuilder::CreateHostField(const FieldRecord& record) {
  // Without a manager the field characters are in the text already, but no host field is made.
  if (!m_fieldManager) return;
  m_fieldManager->CreateField(record.positions, MixedCaseFieldName(record.type), record.isLocked);

  const bool isLink = record.type == FieldType::Link;
  // The other types need nothing beyond CreateField.
  if (!isLink && !IsFormField(record.type) && record.type != FieldType::AddIn) return;
  ComPtr<INTxHostField> field;
  // The field just created is found again by the position of its begin character.
  m_fieldManager->GetFieldAt(record.positions.start, field);
  if (!field) return;

  if (isLink) {
    LinkOptions* options = nullptr;
    field->GetLinkOptions(options);
    if (options) options->linkFlags = record.linkFlags;
    return;
  }
  if (record.data) field->SetDataString(*record.data);
  // An add-in field has no form kind, so it is given null here.
  field->SetFormFieldData(ReconcileFormData(record).Get());
}

}  // namespace inlet
