// The settings of a form field, and the objects through which the plug-in fills them.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "platform/host/form_fields.h"

namespace inlet::host {

struct TextInput {
  std::optional<TextFormFieldType> type;
  std::optional<WStr> defaultText;
  std::optional<WStr> format;
  int32_t maximumLength = 0;  // 0 is no limit
  std::optional<WStr> extension;
};

struct CheckBox {
  uint32_t size = INCheckBoxFieldData::kAutoSize;
  std::optional<bool> isChecked;  // else as by default
  bool isCheckedByDefault = false;
};

struct DropDown {
  std::vector<WStr> entries;
  std::optional<int32_t> resultEntry;  // else the default
  int32_t defaultEntry = 0;
};

struct FormField {
  std::variant<TextInput, CheckBox, DropDown> control;
  int32_t label = 0;
  int32_t tabIndex = 0;
  std::optional<WStr> entryMacro;
  std::optional<WStr> exitMacro;
  bool isHelpAutoText = false;
  std::optional<WStr> helpText;
  bool isStatusAutoText = false;
  std::optional<WStr> statusText;
  std::optional<WStr> name;
};

ComPtr<INFormFieldData> MakeFormFieldData(FormFieldKind kind);

/// What an object of `MakeFormFieldData` holds; null for any other object.
const FormField* FindFormField(INFormFieldData& data);

}  // namespace inlet::host
