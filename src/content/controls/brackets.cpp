/*
 * Writes the opening and closing brackets of a control into the pending paragraph, each in a run
 * list of its own so that its formatting stays apart from the neighbouring text. Both ends test
 * the same property variant, which keeps the pair matched as either content control or custom XML.
 */
#include "content/controls/brackets.h"

#include "formatting/properties/run_properties.h"
#include "framework/pending_paragraph.h"
#include "platform/lum/wml/controls/content_control.h"

namespace inlet {
namespace {

NTxRunList& AddBracketRun(NDxDocument& document, const wml::RunPr* formatting,
                          NTxPendingParagraph& paragraph) {
  NTxRunList& runList = paragraph.AddRunList();
  if (formatting) ConvertRunProperties(document, formatting, runList.EditBag());
  return runList;
}

}  // namespace

void BeginSdtRunList(NDxDocument& document, const wml::WmlContentControl& control,
                     NTxPendingParagraph& paragraph) {
  NTxRunList& runList = AddBracketRun(document, control.startFormatting.get(), paragraph);
  if (const auto* sdt = std::get_if<wml::SdtPr>(&control.properties)) {
    // The opening bracket carries no more than the type; the full properties travel with the
    // closing one.
    runList.Add(RunItemKind::SdtStart, sdt->type);
  } else {
    runList.Add(RunItemKind::CustomXmlStart);
  }
}

void EndSdtRunList(NDxDocument& document, const wml::WmlContentControl& control,
                   NTxPendingParagraph& paragraph, ControlLevel level, ControlSerial serial) {
  NTxRunList& runList = AddBracketRun(document, control.endFormatting.get(), paragraph);
  if (const auto* sdt = std::get_if<wml::SdtPr>(&control.properties)) {
    runList.Add(RunItemKind::SdtEnd, NTxSdtRecord{sdt, level, serial});
  } else {
    // This throws if the variant holds anything but custom XML properties, so a third alternative
    // would need its own branch here and at the opening bracket.
    const auto& element = std::get<wml::CustomXmlPr>(control.properties);
    // The record points into the control instead of copying it. It has no field for the level,
    // which is thus passed on for content controls only.
    runList.Add(RunItemKind::CustomXmlEnd, NTxCustomXmlElementRecord{&element, serial});
  }
}

}  // namespace inlet
