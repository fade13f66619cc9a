#include "content/fields/field_import.h"

#include "content/direct_formatting.h"
#include "content/fields/field_builder.h"
#include "content/fields/form_field_import.h"
#include "content/paragraph_import.h"
#include "formatting/properties/run_properties.h"
#include "framework/dx_document.h"
#include "framework/pending_paragraph.h"
#include "platform/host/properties/run.h"
#include "platform/lum/wml/fields/field.h"
#include "platform/lum/wml/revisions/ins_del.h"
#include "platform/lum/wml/run.h"
#include "platform/os/enum_map.h"
#include "values/base64.h"

namespace inlet {
namespace {

constexpr EnumMap<wml::FieldCharType, RunItemKind> kFieldItems{
    {wml::FieldCharType::Begin, RunItemKind::FieldBegin},
    {wml::FieldCharType::Separate, RunItemKind::FieldSeparator},
    {wml::FieldCharType::End, RunItemKind::FieldEnd}};

/// The last run or tracked container decides, even a container without runs.
const wml::Run* FindLastRun(const wml::WmlContents& contents) {
  for (auto item = contents.rbegin(); item != contents.rend(); ++item) {
    if ((*item)->kind == wml::ContentKind::Run) return &(*item)->As<wml::Run>();
    if (const auto* tracked = dynamic_cast<const wml::WmlInsDel*>(item->get())) {
      return FindLastRun(tracked->contents);
    }
  }
  return nullptr;
}

}  // namespace

void ImportFieldChar(NDxDocument& document, const wml::FieldChar& character, NTxRunList& runList) {
  if (!character.type || !document.HasCurrentStory()) return;
  runList.Add(Lookup(kFieldItems, *character.type).value());
  if (character.type != wml::FieldCharType::Begin) return;

  document.PushFieldRecord(character.isLocked, FieldType::Unknown);
  if (character.formData) ImportFormFieldData(document, *character.formData);
  if (!character.data.empty()) {
    document.GetFieldBuilder().SetFieldData(document.GetCurrentStory().GetKind(),
                                            DecodeBase64Text(character.data));
  }
}

void ImportFieldInstruction(NDxDocument& document, WStrView instruction) {
  if (!document.HasCurrentStory()) return;
  document.GetFieldBuilder().SetPendingType(document.GetCurrentStory().GetKind(),
                                            FieldTypeFromInstruction(instruction));
}

void ImportSimpleField(NDxDocument& document, wml::SimpleField& field,
                       NTxPendingParagraph& paragraph) {
  if (!field.instruction) return;
  ImportWholeField(document,
                   {.type = FieldTypeFromInstruction(*field.instruction),
                    .isLocked = field.isLocked,
                    .instruction = std::move(*field.instruction),
                    .result = field.contents,
                    .lastRun = FindLastRun(field.contents),
                    .isEndConvertedPlainly = true},
                   paragraph);
}

void ImportWholeField(NDxDocument& document, WholeField field, NTxPendingParagraph& paragraph) {
  if (!document.HasCurrentStory()) {
    return ImportParagraphChildren(document, field.result, paragraph);
  }

  document.PushFieldRecord(field.isLocked, field.type);
  NTxRunList& code = paragraph.AddRunList();
  code.Add(RunItemKind::FieldBegin);
  code.AddText(std::move(field.instruction));
  code.Add(RunItemKind::FieldSeparator);

  ImportParagraphChildren(document, field.result, paragraph);

  NTxRunList& end = paragraph.AddRunList();
  if (field.lastRun && field.isEndConvertedPlainly) {
    end.bag = lum::NPropertyBagRef(GetDefaultRunTemplate());
    ConvertRunProperties(document, field.lastRun->properties.get(), end.bag);
  } else if (field.lastRun) {
    end.bag = document.GetDirectFormatting().ImportRunProperties(paragraph.bag,
                                                                 field.lastRun->properties);
  }
  end.Add(RunItemKind::FieldEnd);
}

}  // namespace inlet
