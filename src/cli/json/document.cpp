#include "cli/json/document.h"

#include <ostream>

#include "cli/format_names.h"
#include "cli/json/annotations.h"
#include "cli/json/bag.h"
#include "cli/json/controls.h"
#include "cli/json/custom_xml.h"
#include "cli/json/customizations.h"
#include "cli/json/document_properties.h"
#include "cli/json/equations.h"
#include "cli/json/fields.h"
#include "cli/json/fonts.h"
#include "cli/json/glossary.h"
#include "cli/json/lists.h"
#include "cli/json/macros.h"
#include "cli/json/objects.h"
#include "cli/json/sections.h"
#include "cli/json/settings.h"
#include "cli/json/shapes.h"
#include "cli/json/stories.h"
#include "cli/json/styles.h"
#include "cli/json/theme.h"
#include "cli/json/vml.h"
#include "host/application.h"
#include "host/document.h"

namespace inlet::cli {
namespace {

/// Raised when a member changes its meaning or goes; new members leave it as it is.
constexpr int kVersion = 1;

void WriteCapture(Json& json, const NTxCaptureObject& capture) {
  json.Object("capture", [&] {
    json.Object("run", [&] { WriteRunBag(json, capture.runBag); });
    json.Object("paragraph", [&] { WriteParagraphBag(json, capture.paragraphBag); });
    json.Object("section", [&] { WriteSectionBag(json, capture.sectionBag); });
  });
}

}  // namespace

void WriteContent(Json& json, const host::Document& document) {
  WriteStories(json, document);
  WriteSections(json, document);
  WriteFields(json, document);
  WriteAnnotations(json, document);
  WriteSettings(json, document);
  WriteDocumentProperties(json, document);
  WriteStyles(json, document);
  WriteShapes(json, document);
  WriteVmlDocument(json, document);
  WriteObjects(json, document);
  WriteTheme(json, document);
  WriteContentControls(json, document);
  WriteCustomXml(json, document);
  WriteCustomizations(json, document);
  WriteEquations(json, document);
  WriteGlossary(json, document);
  WriteLists(json, document);
  WriteFonts(json, document);
  WriteMacros(json, document);
}

void PrintJson(std::ostream& out, const host::Document& document, const ImportOutcome& outcome) {
  Json json(out, document);
  json.Object([&] {
    json.Member("version", kVersion);
    json.Member("format", outcome.format ? NameOfFormat(*outcome.format) : "unknown");
    json.Member("result", ToHex(outcome.result));
    json.Member("warnings", document.GetOwner().GetMessages());
    if (outcome.capture) WriteCapture(json, *outcome.capture);
    WriteContent(json, document);
  });
  out << '\n';
}

}  // namespace inlet::cli
