// The types of field, each with the keyword that opens its instruction and its name in the host.
#pragma once

#include <cstdint>

#include "platform/os/text.h"

namespace inlet {

/// Only the types that the import treats specially have a name here.
enum class FieldType : uint8_t {
  Unknown = 0,
  Equation = 49,
  Link = 56,
  Embed = 58,
  FormText = 70,
  FormCheckBox = 71,
  AddIn = 81,
  FormDropDown = 83,
  Hyperlink = 88,
  Shape = 95,
};

/// The type whose keyword is the instruction's first word, in any case.
FieldType FieldTypeFromInstruction(WStrView instruction);

/// Empty for an unknown type.
WStrView MixedCaseFieldName(FieldType type);

}  // namespace inlet
