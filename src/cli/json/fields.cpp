/*
 * Sorts the document's fields by start and writes them as one flat array, each with its positions
 * and, where there is one, its form data. No entry holds another field, so nesting can be read
 * only from the positions.
 */
#include "cli/json/fields.h"

#include <algorithm>

#include "cli/json/values.h"
#include "host/document.h"
#include "host/fields/field_manager.h"
#include "platform/os/enum_map.h"

namespace inlet::cli {
namespace {

// Lookup gives an optional, and an empty one writes no member, so a type that finds no name here
// leaves out "type".
constexpr EnumMap<TextFormFieldType, std::string_view> kTextTypes{
    {TextFormFieldType::Calculated, "calculated"},
    {TextFormFieldType::CurrentDate, "currentDate"},
    {TextFormFieldType::CurrentTime, "currentTime"},
    {TextFormFieldType::Number, "number"},
    {TextFormFieldType::Date, "date"}};

void WriteControl(Json& json, const host::TextInput& input) {
  json.Member("kind", "text");
  if (input.type) json.Member("type", Lookup(kTextTypes, *input.type));
  json.Member("default", input.defaultText);
  json.Member("format", input.format);
  // A length of 0 is left out, so a reader has to take a missing "maximumLength" as 0.
  if (input.maximumLength != 0) json.Member("maximumLength", input.maximumLength);
  json.Member("extension", input.extension);
}

void WriteControl(Json& json, const host::CheckBox& box) {
  json.Member("kind", "checkBox");
  json.Member("size", ToHex(box.size));
  json.Member("checked", box.isChecked);
  json.Member("default", box.isCheckedByDefault);
}

void WriteControl(Json& json, const host::DropDown& list) {
  json.Member("kind", "dropDown");
  json.Member("entries", list.entries);
  json.Member("result", list.resultEntry);
  json.Member("default", list.defaultEntry);
}

// The alternative held by the variant picks the WriteControl overload, which writes "kind" first.
// Its members land in the same object as the shared ones below, so a new control member must not
// reuse a key such as "name" or "label".
void WriteFormField(Json& json, const host::FormField& form) {
  json.Object("form", [&] {
    std::visit([&](const auto& control) { WriteControl(json, control); }, form.control);
    json.Member("name", form.name);
    if (form.label != 0) json.Member("label", form.label);
    if (form.tabIndex != 0) json.Member("tabIndex", form.tabIndex);
    json.Member("entryMacro", form.entryMacro);
    json.Member("exitMacro", form.exitMacro);
    // The key tells how the text is to be read: the same string goes under "helpAutoText" or
    // "helpText" depending on the flag, and the status text below works likewise.
    json.Member(form.isHelpAutoText ? "helpAutoText" : "helpText", form.helpText);
    json.Member(form.isStatusAutoText ? "statusAutoText" : "statusText", form.statusText);
  });
}

void WriteField(Json& json, const host::Field& field) {
  json.Object([&] {
    const FieldPositions positions = field.GetPositions();
    json.Member("name", field.GetName());
    json.Member("start", positions.start);
    json.Member("separator", positions.separator);
    json.Member("end", positions.end);
    if (field.IsLocked()) json.Member("locked", true);
    if (field.GetLinkFlags() != 0) json.Member("linkFlags", field.GetLinkFlags());
    if (!field.GetDataString().empty()) json.Member("data", field.GetDataString());
    if (const host::FormField* form = field.GetFormField()) WriteFormField(json, *form);
  });
}

}  // namespace

void WriteFields(Json& json, const host::Document& document) {
  auto fields = document.Get<host::FieldManager>().GetFields();
  // Starts of 40, 7 and 12 come out as 7, 12, 40. The sort is not stable, so fields with an equal
  // start have no fixed order between them.
  std::ranges::sort(fields, {}, [](const auto& field) { return field->GetPositions().start; });
  json.Array("fields", [&] {
    for (const auto& field : fields) WriteField(json, *field);
  });
}

}  // namespace inlet::cli
