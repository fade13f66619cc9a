#include "host/fields/form_field.h"

#include "host/call_gate.h"
#include "platform/os/com_object.h"

namespace inlet::host {
namespace {

#define SETTER(Name, Type, member)    \
  HRESULT Name(Type value) override { \
    ADMIT_CALL();                     \
    (member) = value;                 \
    return S_OK;                      \
  }

#define ACCESSORS(Name, Input, Output, member)                                         \
  SETTER(Set##Name, Input, member)                                                     \
  HRESULT Get##Name(Output& value) override { /* NOLINT(bugprone-macro-parentheses) */ \
    ADMIT_CALL();                                                                      \
    return Read(member, value);                                                        \
  }

template <class T>
HRESULT Read(T member, T& value) {
  value = member;
  return S_OK;
}

HRESULT Read(const std::optional<WStr>& member, WStr& value) {
  return member ? Read(*member, value) : E_FAIL;
}

template <class Interface, class Control>
class FormData : public ComObject<Interface>, public FormField {
 public:
  FormData() { control = Control(); }

  ACCESSORS(Label, int32_t, int32_t, label)
  ACCESSORS(TabIndex, int32_t, int32_t, tabIndex)
  ACCESSORS(EntryMacro, WStrView, WStr, entryMacro)
  ACCESSORS(ExitMacro, WStrView, WStr, exitMacro)
  ACCESSORS(HelpTextType, bool, bool, isHelpAutoText)
  ACCESSORS(HelpText, WStrView, WStr, helpText)
  ACCESSORS(StatusTextType, bool, bool, isStatusAutoText)
  ACCESSORS(StatusText, WStrView, WStr, statusText)
  ACCESSORS(Name, WStrView, WStr, name)

 protected:
  Control& Own() { return std::get<Control>(control); }
};

class TextData final : public FormData<INTextFormFieldData, TextInput> {
 public:
  SETTER(SetType, TextFormFieldType, Own().type)
  SETTER(SetDefaultText, WStrView, Own().defaultText)
  SETTER(SetFormat, WStrView, Own().format)
  SETTER(SetMaximumLength, int32_t, Own().maximumLength)
  SETTER(SetExtensionString, WStrView, Own().extension)
};

class CheckBoxData final : public FormData<INCheckBoxFieldData, CheckBox> {
 public:
  SETTER(SetSize, uint32_t, Own().size)
  SETTER(SetChecked, bool, Own().isChecked)
  SETTER(SetDefault, bool, Own().isCheckedByDefault)
};

class DropDownData final : public FormData<INDropDownFieldData, DropDown> {
 public:
  HRESULT AppendEntry(WStrView entry) override {
    ADMIT_CALL();
    Own().entries.emplace_back(entry);
    return S_OK;
  }
  SETTER(SetResultEntry, int32_t, Own().resultEntry)
  SETTER(SetDefaultEntry, int32_t, Own().defaultEntry)
};

#undef ACCESSORS
#undef SETTER

}  // namespace

ComPtr<INFormFieldData> MakeFormFieldData(FormFieldKind kind) {
  switch (kind) {
    case FormFieldKind::Text: return MakeCom<TextData>();
    case FormFieldKind::CheckBox: return MakeCom<CheckBoxData>();
    case FormFieldKind::DropDown: return MakeCom<DropDownData>();
  }
  return nullptr;
}

const FormField* FindFormField(INFormFieldData& data) {
  return dynamic_cast<const FormField*>(&data);
}

}  // namespace inlet::host
