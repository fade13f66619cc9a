#include "content/controls/control_import.h"

#include "content/controls/brackets.h"
#include "content/controls/control_extent.h"
#include "content/controls/open_sdt_stack.h"
#include "content/paragraph_import.h"
#include "framework/dx_document.h"
#include "platform/lum/wml/controls/content_control.h"

namespace inlet {
namespace {

/// `place` is what the control stands among, `level` what the host is told.
void ImportControl(NDxDocument& document, wml::WmlContentControl& control, ControlLevel place,
                   ControlLevel level, const ItemImporter& importItem) {
  wml::WmlContents& contents = control.contents;
  if (contents.empty()) return;
  // Brackets between rows join the next cell's paragraph; between cells there is no room for them.
  const bool hasBrackets =
      document.HasCurrentStory() && (place != ControlLevel::Cells || HoldsCell(contents));
  // Only a control that has another one to itself passes its level on.
  const ControlLevel nestedLevel = contents.size() == 1 ? level : ControlLevel::Block;

  // No scope guard: popping writes text, and an exception ends the import anyway.
  if (hasBrackets) document.GetOpenSdtStack().Push(control, level);
  for (const auto& item : contents) {
    if (document.IsCancelled()) break;
    if (item->kind == wml::ContentKind::ContentControl) {
      ImportControl(document, item->As<wml::WmlContentControl>(), place, nestedLevel, importItem);
    } else {
      importItem(*item);
    }
  }
  if (hasBrackets) document.GetOpenSdtStack().Pop();
}

}  // namespace

void ImportInlineSdt(NDxDocument& document, wml::WmlContentControl& control,
                     NTxPendingParagraph& paragraph) {
  BeginSdtRunList(document, control, paragraph);
  ImportParagraphChildren(document, control.contents, paragraph);
  EndSdtRunList(document, control, paragraph, ControlLevel::Inline, ControlSerial::None);
}

void ImportBlockSdt(NDxDocument& document, wml::WmlContentControl& control) {
  ImportBlockSdt(document, control, ControlLevel::Block,
                 [&](wml::WmlContentItem& item) { ImportBlockItem(document, item); });
}

void ImportBlockSdt(NDxDocument& document, wml::WmlContentControl& control, ControlLevel level,
                    const ItemImporter& importItem) {
  ImportControl(document, control, level, level, importItem);
}

}  // namespace inlet
