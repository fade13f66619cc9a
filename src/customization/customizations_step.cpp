#include "customization/customizations_step.h"

#include "customization/keys/customization_binder.h"
#include "customization/toolbars/toolbar_part.h"
#include "framework/dx_document.h"
#include "platform/lum/wml/customizations/customizations.h"
#include "platform/lum/wml/customizations/ribbon_part.h"

namespace inlet {
namespace {

bool WantsCustomizations(const NDxDocument& document) {
  const NTxImportMode& importMode = document.GetImportMode();
  return importMode.IsOpenMode() && !importMode.HasFlag(mode::kNoCustomizations);
}

/// The package that was opened, whatever document of it is being read.
lum::Part PackageRootOf(const NDxDocument& document) {
  const NDxDocument* root = &document;
  while (root->GetParentDocument()) root = root->GetParentDocument();
  return root->GetMainPart().GetPackageRoot();
}

void HandOverImages(INTxHostDocument& host, const wml::CustomRibbonUiPart& ribbon) {
  for (const lum::Relationship& relationship : ribbon.GetRelationships()) {
    const std::optional<lum::Part> image = ribbon.GetImgPart(relationship.id);
    ComPtr<IStream> content;
    if (image && Succeeded(image->OpenStream(content))) {
      host.AddCustomUiImage(relationship.id, *content);
    }
  }
}

}  // namespace

void ImportCustomizations(NDxDocument& document) {
  if (!WantsCustomizations(document) || document.IsCancelled()) return;
  const std::optional<wml::WmlCustomizationsPart> part =
      document.GetMainPart().GetCustomizationsPart();
  if (!part) return;
  const PartScope scope(document, *part);
  wml::WmlCustomizations model;
  // A damaged part still gives what came before the damage.
  part->Read(model);

  NDxCustomizationData data;
  ConvertAcdsAndKeyMaps(model, data);
  ReadToolbars(document, *part, model.toolBars, data);
  NTxCustomizationBinder(document).ImportKeymaps(data);
}

void ImportRibbonCustomization(NDxDocument& document) {
  if (!WantsCustomizations(document)) return;
  const lum::Part root = PackageRootOf(document);
  uint32_t which = 0;
  std::optional<wml::CustomRibbonUiPart> ribbon = wml::FindRibbonUiPart(root);
  if (!ribbon) {
    ribbon = wml::FindRibbonUiPartFallback(root);
    which = 1;
  }
  ComPtr<IStream> content;
  if (!ribbon || Failed(ribbon->OpenStream(content))) return;
  INTxHostDocument& host = document.GetHostDocument();
  if (Failed(host.SetCustomUi(*content, which))) return;
  HandOverImages(host, *ribbon);
}

}  // namespace inlet
