/*
 * Opens the part that holds a document's macros as compound storage, and tells from the main
 * part's content type whether the document is of a macro-enabled kind.
 */
#include "platform/lum/wml/vba_project_part.h"

#include "platform/lum/wml/main_part.h"

namespace inlet::wml {
namespace {

// In lower case, as content types compare without case.
constexpr std::string_view kMacroDocumentType =
    "application/vnd.ms-word.document.macroenabled.main+xml";
constexpr std::string_view kMacroTemplateType =
    "application/vnd.ms-word.template.macroenabledtemplate.main+xml";

}  // namespace

HRESULT VbaProjectPart::GetStorage(ComPtr<IStorage>& storage) const {
  const HRESULT result = OpenStorage(storage);
  // Only these two results are reported as damage; any other result goes back unchanged, with no
  // report made here.
  if (result == STG_E_INVALIDHEADER || result == STG_E_DOCFILECORRUPT) {
    return ReportProblem("the macros are no sound compound file", result);
  }
  return result;
}

std::optional<VbaProjectPart> WordMainPart::GetVbaProjectPart() const {
  return FindRelated<VbaProjectPart>();
}

// Looks at the content type alone, so the answer does not depend on whether GetVbaProjectPart
// finds a part.
bool WordMainPart::IsMacroEnabled() const {
  const std::string type = ToLowerAscii(GetContentType());
  return type == kMacroDocumentType || type == kMacroTemplateType;
}

}  // namespace inlet::wml
