// Carries the settings of a form field over to the field that was pushed last.
#pragma once

namespace inlet {

class NDxDocument;

namespace wml {
struct FormFieldData;
}

void ImportFormFieldData(NDxDocument& document, const wml::FormFieldData& data);

}  // namespace inlet
