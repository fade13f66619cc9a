// The settings of a form field (w:ffData): a check box, a drop-down list or a text input.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/lum/wml/custom_xml/alternate_choice.h"
#include "platform/os/text.h"

namespace inlet::xml {
class Element;
}

namespace inlet::wml {

struct FormCheckBox {
  std::optional<bool> checked;
  std::optional<bool> isCheckedByDefault;
  std::optional<int32_t> size;  // half-points
  bool hasAutoSize = false;
};

struct FormDropDown {
  std::optional<int32_t> defaultEntry;
  std::optional<int32_t> resultEntry;
  std::vector<WStr> entries;
};

enum class FormTextType : uint8_t { Regular, Number, Date, CurrentTime, CurrentDate, Calculated };

struct FormTextInput {
  std::optional<WStr> defaultText;
  std::optional<WStr> format;
  std::optional<int32_t> maxLength;
  std::optional<FormTextType> type;
  std::unique_ptr<WmlAlternateChoice> extension;
};

/// A help or status text: either the text itself or the name of an AutoText entry.
struct FormInfoText {
  std::optional<WStr> value;
  std::optional<bool> isAutoText;
};

struct FormFieldData {
  std::optional<FormCheckBox> checkBox;
  std::optional<FormDropDown> dropDown;
  std::optional<FormTextInput> textInput;
  std::optional<int32_t> tabIndex;
  std::optional<int32_t> label;
  std::optional<WStr> entryMacro;
  std::optional<WStr> exitMacro;
  std::optional<WStr> name;
  FormInfoText helpText;
  FormInfoText statusText;
};

FormFieldData ReadFormFieldData(const xml::Element& element);

}  // namespace inlet::wml
