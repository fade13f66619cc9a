/*
 * Looks a template up by name among those the application has loaded and lets it attach itself to
 * the document, or else adds the name to the document's schema references. Every failure on the
 * way ends quietly.
 */
#include "formatting/settings/attached_templates.h"

#include "platform/host/automation.h"
#include "platform/host/custom_xml.h"
#include "platform/host/document.h"

namespace inlet {
namespace {

ComPtr<INTxAutoTemplate> FindTemplate(INTxAutoApplication& application, WStrView name) {
  ComPtr<INTxAutoTemplates> templates;
  // Stays 0 if the templates cannot be had, so the loop never touches the null collection.
  int32_t count = 0;
  if (Succeeded(application.GetTemplates(templates))) templates->GetCount(count);
  for (int32_t index = 0; index < count; ++index) {
    ComPtr<INTxAutoTemplate> candidate;
    Bstr itsName;
    // The collection counts from 1. Names must match exactly, including case.
    if (Succeeded(templates->Item(index + 1, candidate)) &&
        Succeeded(candidate->GetName(itsName)) && itsName.View() == name) {
      return candidate;
    }
  }
  return nullptr;
}

}  // namespace

void AttachTemplate(INTxHostDocument& document, WStrView name) {
  ComPtr<INTxHostApplication> application;
  ComPtr<INTxAutoApplication> automation;
  // The document's automation service is only tested for here, not used.
  if (!GetService<INTxAutoDocument>(document) || Failed(document.GetApplication(application)) ||
      Failed(application->GetAutoApplication(automation))) {
    return;
  }

  if (const auto known = FindTemplate(*automation, name)) {
    known->Attach(document);
  } else if (const auto references = GetService<INTxSchemaReferences>(document)) {
    references->AddSchema(name, {});
  }
}

}  // namespace inlet
