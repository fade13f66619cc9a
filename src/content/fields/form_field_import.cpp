#include "content/fields/form_field_import.h"

#include "content/fields/field_builder.h"
#include "framework/dx_document.h"
#include "framework/markup_compatibility.h"
#include "platform/lum/wml/fields/form_field.h"
#include "platform/os/enum_map.h"

namespace inlet {
namespace {

constexpr EnumMap<wml::FormTextType, TextFormFieldType> kTextTypes{
    {wml::FormTextType::Number, TextFormFieldType::Number},
    {wml::FormTextType::Date, TextFormFieldType::Date},
    {wml::FormTextType::CurrentTime, TextFormFieldType::CurrentTime},
    {wml::FormTextType::CurrentDate, TextFormFieldType::CurrentDate},
    {wml::FormTextType::Calculated, TextFormFieldType::Calculated}};

/// The host knows the formats that change the case of letters by their Chinese names.
constexpr EnumMap<WStrView, WStrView> kCaseFormats{{u"uppercase", u"大写"},
                                                   {u"lowercase", u"小写"},
                                                   {u"first capital", u"第一个字母大写"},
                                                   {u"title case", u"标题大写"}};

std::optional<WStrView> MapFormat(const std::optional<WStr>& format) {
  if (!format) return std::nullopt;
  return Lookup(kCaseFormats, FoldCase(*format)).value_or(*format);
}

std::optional<uint32_t> MapSize(const wml::FormCheckBox& box) {
  if (box.size) return static_cast<uint32_t>(*box.size >> 1) | INCheckBoxFieldData::kExactSize;
  if (box.hasAutoSize) return INCheckBoxFieldData::kAutoSize;
  return std::nullopt;
}

class FormFieldImport {
 public:
  explicit FormFieldImport(NDxDocument& document) : m_document(document) {}

  void SetCheckBoxProperties(const wml::FormCheckBox& box) {
    Set(&INCheckBoxFieldData::SetChecked, box.checked);
    Set(&INCheckBoxFieldData::SetDefault, box.isCheckedByDefault);
    Set(&INCheckBoxFieldData::SetSize, MapSize(box));
  }

  void SetDropDownProperties(const wml::FormDropDown& list) {
    Set(&INDropDownFieldData::SetDefaultEntry, list.defaultEntry);
    Set(&INDropDownFieldData::SetResultEntry, list.resultEntry);
    for (const WStrView entry : list.entries) {
      if (m_document.IsCancelled()) break;
      Set(&INDropDownFieldData::AppendEntry, std::optional(entry));
    }
  }

  void SetTextInputProperties(const wml::FormTextInput& input) {
    Set(&INTextFormFieldData::SetDefaultText, input.defaultText);
    Set(&INTextFormFieldData::SetFormat, MapFormat(input.format));
    Set(&INTextFormFieldData::SetMaximumLength, input.maxLength);
    if (input.type) Set(&INTextFormFieldData::SetType, Lookup(kTextTypes, *input.type));
    if (const auto* extension =
            FindAcceptedExtension<wml::CustomFieldText>(m_document, input.extension.get())) {
      Set(&INTextFormFieldData::SetExtensionString, std::optional<WStrView>(extension->text));
    }
  }

  void SetCommonProperties(const wml::FormFieldData& data) {
    Set(&INFormFieldData::SetTabIndex, data.tabIndex);
    Set(&INFormFieldData::SetLabel, data.label);
    Set(&INFormFieldData::SetEntryMacro, data.entryMacro);
    Set(&INFormFieldData::SetExitMacro, data.exitMacro);
    Set(&INFormFieldData::SetName, data.name);
    Set(&INFormFieldData::SetHelpText, data.helpText.value);
    Set(&INFormFieldData::SetHelpTextType, data.helpText.isAutoText);
    Set(&INFormFieldData::SetStatusText, data.statusText.value);
    Set(&INFormFieldData::SetStatusTextType, data.statusText.isAutoText);
  }

 private:
  template <class Setter, class Value>
  void Set(Setter set, const std::optional<Value>& value) {
    m_document.GetFieldBuilder().SetFormFieldProperty(m_document.GetCurrentStory().GetKind(), set,
                                                      value);
  }

  NDxDocument& m_document;
};

}  // namespace

void ImportFormFieldData(NDxDocument& document, const wml::FormFieldData& data) {
  FormFieldImport field(document);
  if (data.checkBox) {
    field.SetCheckBoxProperties(*data.checkBox);
  } else if (data.dropDown) {
    field.SetDropDownProperties(*data.dropDown);
  } else if (data.textInput) {
    field.SetTextInputProperties(*data.textInput);
  }
  field.SetCommonProperties(data);
}

}  // namespace inlet
