// The order of one document import: open, set up, read the parts, finish.

#include "content/body_callback.h"
#include "content/custom_xml/custom_xml_parts.h"
#include "content/glossary/glossary_import.h"
#include "content/ranges/range_managers.h"
#include "content/revisions/sdt_revision_manager.h"
#include "customization/customizations_step.h"
#include "customization/vba_project_step.h"
#include "drawing/drawing_importer.h"
#include "filter/package_opener.h"
#include "formatting/fonts/font_table_import.h"
#include "formatting/settings/document_properties.h"
#include "formatting/settings/settings_import.h"
#include "formatting/settings/settings_sink.h"
#include "formatting/styles/styles_part_holder.h"
#include "formatting/theme/theme_import.h"
#include "framework/dx_document.h"

namespace inlet {
namespace {

/// Pasting something that is no package pastes nothing, and that is no failure.
HRESULT ResultOfFailedOpen(HRESULT result, const NTxImportMode& mode, FormatId format) {
  // Other errors, and this one outside the two mode classes, pass through unchanged. For the
  // second document the same case is reported as E_FAIL.
  if (result != E_UNEXPECTED || !mode.IsModeClass01Or04()) return result;
  return format == FormatId::SecondDocument ? E_FAIL : S_OK;
}

}  // namespace

HRESULT NDxDocument::Import(const NTxImportSource& source, FormatId format) {
  // Held until the function returns, so the opened package outlasts both the reading and
  // `FinishImport`.
  const OpenedPackage opened = OpenPackageBySource(source, format, GetImportSite());
  SetUpImport();

  HRESULT result = S_OK;
  if (opened.package) {
    m_mainPart = opened.package->GetWordProcessPart();
    result = GetImportMode().IsModeClass02() ? ReadContentOnly() : ReadParts();
  } else {
    result = ResultOfFailedOpen(opened.result, GetImportMode(), format);
  }

  // Reached after a failed open or a failed read as well, because `SetUpImport` has already run by
  // then.
  FinishImport();
  return result;
}

// Keeps the set-up, body and finish of `Import`, but takes its part from the caller and leaves out
// the theme, document properties, custom XML and customizations. It returns nothing, so the
// results of the steps go no further.
void NDxDocument::ImportAsGlossary(const wml::WordMainPart& part) {
  m_mainPart = part;
  SetUpImport();
  ReadSettingsStep(*this);
  ReadFontTableStep(*this);
  ReadStylesStep(*this);
  ReadBody();
  FinishImport();
}

void NDxDocument::SetUpImport() {
  // `FinishImport` skips its managers under the same test. The two conditions must stay alike, or
  // managers would be finished that were not created here.
  if (GetImportMode().IsModeClass02()) return;
  CreateRangeManagers();
  GetSettingsSink().TellImportKind();
  BeginMainStory();
}

/// What the settings said, unless a later step failed: a write protection that the site answered
/// with a warning is the import's result.
HRESULT NDxDocument::ReadParts() {
  // A success code is kept to the end: with S_FALSE the remaining steps run and S_FALSE is
  // returned, while E_FAIL stops the import before the theme is read.
  const HRESULT settingsResult = ReadSettingsStep(*this);
  if (Failed(settingsResult)) return settingsResult;
  AdvanceProgressStage(0);
  ReadThemeStep(*this);
  ReadDocumentPropertiesStep(*this);
  ReadFontTableStep(*this);
  ReadStylesStep(*this);
  ImportVbaProject(*this);
  ReadCustomXmlStep(*this);

  if (const HRESULT result = ReadBody(); Failed(result)) return result;
  AdvanceProgressStage(0);

  ImportCustomizations(*this);
  ImportRibbonCustomization(*this);
  ImportGlossaryDocument(*this);
  return settingsResult;
}

// Reached for mode class 02. Without a settings step there is no earlier result to carry, so that
// of the body is the import's.
HRESULT NDxDocument::ReadContentOnly() {
  MarkAsOwnProduct();
  ReadFontTableStep(*this);
  ReadStylesStep(*this);
  return ReadBody();
}

HRESULT NDxDocument::ReadBody() {
  // A cancelled import skips the body, yet that alone is no failure: the result stays S_OK unless
  // a story was found damaged.
  if (!IsCancelled()) ImportMainDocumentBody(*this);
  return m_hasDamagedStory ? E_FAIL : S_OK;
}

void NDxDocument::FinishImport() {
  if (!GetImportMode().IsModeClass02()) {
    GetSdtRevManager().Finish();
    GetRangeManagers()->Finish();
    FinishMembers();
  }
  // Drawings are finished in every mode, after the managers where those exist.
  GetDrawingImporter().FinishDrawings(NTxDrawingImporter::Scope::Document);
}

}  // namespace inlet
