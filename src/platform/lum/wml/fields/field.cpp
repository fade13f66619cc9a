/*
 * Reads the three written forms of a field into content items. The simple field and the hyperlink
 * take their contents through ReadContents; a field character has none, only its type, its lock
 * and optional data.
 */
#include "platform/lum/wml/fields/field.h"

#include "platform/lum/xml/element.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

constexpr NameMap<FieldCharType> kFieldCharTypes{{"begin", FieldCharType::Begin},
                                                 {"separate", FieldCharType::Separate},
                                                 {"end", FieldCharType::End}};

}  // namespace

std::unique_ptr<FieldChar> ReadFieldChar(const xml::Element& element) {
  auto character = std::make_unique<FieldChar>();
  // An absent type stays null instead of passing for a begin.
  character->type = element.Enum(w_fldCharType, kFieldCharTypes);
  character->isLocked = element.Bool(w_fldLock).value_or(false);
  if (const xml::Element* formData = element.Child(w_ffData)) {
    character->formData = std::make_unique<FormFieldData>(ReadFormFieldData(*formData));
  }
  if (const xml::Element* data = element.Child(w_fldData)) character->data = FromUtf8(data->Text());
  return character;
}

std::unique_ptr<SimpleField> ReadSimpleField(const xml::Element& element, const lum::Part& part) {
  auto field = std::make_unique<SimpleField>();
  field->instruction = element.String(w_instr);
  field->isLocked = element.Bool(w_fldLock).value_or(false);
  field->contents = ReadContents(element, part);
  return field;
}

std::unique_ptr<Hyperlink> ReadHyperlink(const xml::Element& element, const lum::Part& part) {
  // Absent and empty attributes both end as an empty text here. The relationship id does not go
  // through this helper and stays null when r:id is absent, so a link without a relationship can
  // be told from the rest.
  const auto text = [&](xml::Token attribute) {
    return FromUtf8(element.Value(attribute).value_or(""));
  };
  auto link = std::make_unique<Hyperlink>();
  link->relationshipId = element.String(r_id);
  link->anchor = text(w_anchor);
  link->targetFrame = text(w_tgtFrame);
  link->tooltip = text(w_tooltip);
  link->documentLocation = text(w_docLocation);
  link->addsToHistory = element.Bool(w_history).value_or(false);
  link->contents = ReadContents(element, part);
  return link;
}

}  // namespace inlet::wml
