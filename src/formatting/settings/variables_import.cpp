/*
 * Walks the document's name and value pairs in file order and hands each usable one to the
 * importer's settings sink, with escaped line breaks in the value turned into real characters.
 */
#include "formatting/settings/variables_import.h"

#include "formatting/settings/settings_sink.h"
#include "framework/importer.h"

namespace inlet {
namespace {

WStr Unescape(WStrView text, WStrView lowerEscape, WStrView upperEscape, char16_t character) {
  WStr result;
  while (!text.empty()) {
    const bool isEscape = text.starts_with(lowerEscape) || text.starts_with(upperEscape);
    result += isEscape ? character : text.front();
    // Both spellings must be equally long, since the lower one's length is skipped for either:
    // `a_x000D_b` becomes `a`, a carriage return, `b`.
    text.remove_prefix(isEscape ? lowerEscape.size() : 1);
  }
  return result;
}

WStr UnescapeLineBreakEscapes(WStrView value) {
  return Unescape(Unescape(value, u"_x000d_", u"_x000D_", u'\r'), u"_x000a_", u"_x000A_", u'\n');
}

}  // namespace

void ApplyDocumentVariables(NTxDocumentImporter& importer, const wml::DocVariables& variables) {
  for (const auto& [name, value] : variables) {
    if (importer.IsCancelled()) break;
    if (name.empty() || value.empty()) continue;
    importer.GetSettingsSink().AddDocumentVariable(name, UnescapeLineBreakEscapes(value));
  }
}

}  // namespace inlet
