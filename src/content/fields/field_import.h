// Queues the fields of a paragraph: those written by their characters, and simple fields.
#pragma once

#include "content/fields/field_types.h"
#include "platform/lum/wml/content_item.h"

namespace inlet {

class NDxDocument;
class NTxPendingParagraph;
struct NTxRunList;

namespace wml {
struct FieldChar;
struct Run;
struct SimpleField;
}  // namespace wml

void ImportFieldChar(NDxDocument& document, const wml::FieldChar& character, NTxRunList& runList);

/// The first piece of an instruction that opens with a keyword gives its field the type.
void ImportFieldInstruction(NDxDocument& document, WStrView instruction);

void ImportSimpleField(NDxDocument& document, wml::SimpleField& field,
                       NTxPendingParagraph& paragraph);

/// A field that one element holds whole.
struct WholeField {
  FieldType type;
  bool isLocked;
  WStr instruction;
  wml::WmlContents& result;
  const wml::Run* lastRun;  // lends the field's end its properties; may be null
  /// The end takes only what the run's properties say, without what styles and toggles make of it.
  bool isEndConvertedPlainly = false;
};

void ImportWholeField(NDxDocument& document, WholeField field, NTxPendingParagraph& paragraph);

}  // namespace inlet
