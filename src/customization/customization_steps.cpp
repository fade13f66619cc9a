#include "customization/customization_steps.h"

#include "framework/dx_document.h"

namespace inlet {
namespace {

void ReportLeftBehind(const lum::Part& source, std::string_view relationship, const char* reason) {
  for (const lum::Part& part : source.GetRelatedParts(relationship)) {
    part.ReportProblem(reason, E_NOTIMPL);
  }
}

bool WantsCustomizations(const NDxDocument& document) {
  const NTxImportMode& importMode = document.GetImportMode();
  return importMode.IsOpenMode() && !importMode.HasFlag(mode::kNoCustomizations);
}

}  // namespace

void ImportCustomizations(NDxDocument& document) {
  if (!WantsCustomizations(document) || document.IsCancelled()) return;
  ReportLeftBehind(document.GetMainPart(), "keyMapCustomizations",
                   "key maps and toolbars are not imported");
}

void ImportRibbonCustomization(NDxDocument& document) {
  if (!WantsCustomizations(document)) return;
  ReportLeftBehind(document.GetMainPart().GetPackageRoot(), "extensibility",
                   "the custom ribbon is not imported");
}

}  // namespace inlet
