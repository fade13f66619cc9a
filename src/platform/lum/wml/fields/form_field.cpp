/*
 * Reads w:ffData, the settings of a form field, into FormFieldData. ReadFormFieldData walks the
 * children once and sends each of the three kinds of control to its own reader, which walks its
 * children in the same way. A child without a case is skipped, and a repeated one overwrites the
 * earlier value, except for list entries, which add up.
 */
#include "platform/lum/wml/fields/form_field.h"

#include "platform/lum/xml/element.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

constexpr NameMap<FormTextType> kTextTypes{{"regular", FormTextType::Regular},
                                           {"number", FormTextType::Number},
                                           {"date", FormTextType::Date},
                                           {"currentTime", FormTextType::CurrentTime},
                                           {"currentDate", FormTextType::CurrentDate},
                                           {"calculated", FormTextType::Calculated}};

// With autoText the value names an AutoText entry; with text it is the message itself.
constexpr NameMap<bool> kIsAutoText{{"text", false}, {"autoText", true}};

FormCheckBox ReadCheckBox(const xml::Element& element) {
  FormCheckBox box;
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      // The current state and the default are kept apart, so a box with only w:default leaves
      // checked untouched.
      case w_checked: box.checked = child.OnOff(); break;
      case w_default: box.isCheckedByDefault = child.OnOff(); break;
      // A bare number counts half-points: 20 is 10 points.
      case w_size: box.size = child.Measure(w_val, xml::Unit::HalfPoint); break;
      case w_sizeAuto: box.hasAutoSize = true; break;
      default: break;
    }
  }
  return box;
}

FormDropDown ReadDropDown(const xml::Element& element) {
  FormDropDown list;
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      // Both choices are kept as indexes and not resolved here, since the entries may come later
      // in the element. With the entries A, B and C, a w:result of 2 means C.
      case w_default: list.defaultEntry = child.Int(w_val); break;
      case w_result: list.resultEntry = child.Int(w_val); break;
      // An entry without a text still counts, since the choice is an index.
      case w_listEntry: list.entries.push_back(child.String(w_val).value_or(WStr())); break;
      default: break;
    }
  }
  return list;
}

FormTextInput ReadTextInput(const xml::Element& element) {
  FormTextInput input;
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      // The same element is an on/off value in a check box and an index in a drop-down; here it is
      // a text.
      case w_default: input.defaultText = child.String(w_val); break;
      case w_format: input.format = child.String(w_val); break;
      case w_maxLength: input.maxLength = child.Int(w_val); break;
      case w_type: input.type = child.Enum(w_val, kTextTypes); break;
      case mc_AlternateContent: input.extension = ReadAlternateChoice(child); break;
      default: break;
    }
  }
  return input;
}

FormInfoText ReadInfoText(const xml::Element& element) {
  // w:type is an attribute here, while ReadTextInput meets it as a child element.
  return {element.String(w_val), element.Enum(w_type, kIsAutoText)};
}

}  // namespace

// The three controls are set independently, so a caller tells the kind of field by which of them
// is present.
FormFieldData ReadFormFieldData(const xml::Element& element) {
  FormFieldData data;
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case w_checkBox: data.checkBox = ReadCheckBox(child); break;
      case w_ddList: data.dropDown = ReadDropDown(child); break;
      case w_textInput: data.textInput = ReadTextInput(child); break;
      case w_tabIndex: data.tabIndex = child.Int(w_val); break;
      case w_label: data.label = child.Int(w_val); break;
      case w_entryMacro: data.entryMacro = child.String(w_val); break;
      case w_exitMacro: data.exitMacro = child.String(w_val); break;
      case w_name: data.name = child.String(w_val); break;
      case w_helpText: data.helpText = ReadInfoText(child); break;
      case w_statusText: data.statusText = ReadInfoText(child); break;
      default: break;
    }
  }
  return data;
}

}  // namespace inlet::wml
