#include "filter/format_detection.h"

#include "filter/package_opener.h"
#include "platform/os/enum_map.h"

namespace inlet {
namespace {

struct Formats {
  FormatId first;
  FormatId second;
};

// In lower case, as content types compare without case.
constexpr NameMap<Formats> kFormats{
    {"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml",
     {FormatId::Document, FormatId::SecondDocument}},
    {"application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml",
     {FormatId::Template, FormatId::SecondTemplate}},
    {"application/vnd.ms-word.document.macroenabled.main+xml",
     {FormatId::MacroDocument, FormatId::SecondMacroDocument}},
    {"application/vnd.ms-word.template.macroenabledtemplate.main+xml",
     {FormatId::MacroTemplate, FormatId::SecondMacroTemplate}}};

}  // namespace

HRESULT DetectWordFormat(const NTxImportSource& source, INTxImportSite* site, FormatId& format) {
  const bool wantsSecondFamily = format == FormatId::SecondDocument;
  const OpenedPackage opened =
      OpenPackageBySource(source, wantsSecondFamily ? format : FormatId::Document, site);
  if (!opened.package) return opened.result;

  const wml::WordMainPart& mainPart = opened.package->GetWordProcessPart();
  const auto formats = Lookup(kFormats, ToLowerAscii(mainPart.GetContentType()));
  if (!formats) {
    return mainPart.ReportProblem("not the content type of a word-processing document",
                                  E_UNEXPECTED);
  }
  if (!wantsSecondFamily && format != FormatId::Any && format != formats->first) {
    return mainPart.ReportProblem("not the format that was asked for", E_UNEXPECTED);
  }
  format = wantsSecondFamily ? formats->second : formats->first;
  return S_OK;
}

}  // namespace inlet
