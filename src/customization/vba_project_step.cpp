#include "customization/vba_project_step.h"

#include "framework/dx_document.h"
#include "platform/lum/wml/vba_project_part.h"

namespace inlet {
namespace {

void ReadVbaProjectPart(NDxDocument& document, const wml::VbaProjectPart& part) {
  // The host keeps macros as they are, and would run them in a document that claims to have none.
  if (!document.GetMainPart().IsMacroEnabled()) {
    part.ReportProblem("a document that is not macro-enabled carries macros; they are left out");
    return;
  }
  ComPtr<IStorage> project;
  if (Failed(part.GetStorage(project))) return;
  // A module stream may be named by any number of modules, and each unpacks it again.
  document.SetVbaProjectStorage(
      *project, [&part](uint64_t bytes) { return Succeeded(part.AdmitUnpacked(bytes)); });
}

}  // namespace

void ImportVbaProject(NDxDocument& document) {
  if (document.IsCancelled()) return;
  const std::optional<wml::VbaProjectPart> part = document.GetMainPart().GetVbaProjectPart();
  if (!part) return;
  const PartScope scope(document, *part);
  ReadVbaProjectPart(document, *part);
}

}  // namespace inlet
