#include "customization/toolbars/toolbar_part.h"

#include "customization/toolbars/toolbar_reader.h"
#include "framework/ooxml_document.h"

namespace inlet {

void ReadToolbars(const NOoxmlDocumentBase& document, const wml::WmlCustomizationsPart& part,
                  const std::optional<wml::WmlToolBars>& toolBars, NDxCustomizationData& data) {
  if (!toolBars || !toolBars->toolbarDataId) return;
  const lum::Part* current = document.GetCurrentPart();
  if (!current || !(*current == part)) return;
  const std::optional<lum::Part> commandBars = part.GetCommandBarPart(*toolBars->toolbarDataId);
  if (!commandBars) return;
  Bytes bytes;
  if (Failed(commandBars->ReadBytes(bytes)) || bytes.empty() ||
      bytes.front() != kToolbarPartSignature) {
    return;
  }
  // A failure keeps what was read before it, and that is handed over all the same.
  ReadToolbarWrapper(ByteView(bytes).subspan(1), data.EnsureToolbarWrapper());
}

}  // namespace inlet
