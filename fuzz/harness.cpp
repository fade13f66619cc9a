#include "harness.h"

#include <cstdio>
#include <sstream>

#include "cli/json/document.h"
#include "cli/text_printer.h"
#include "host/application.h"
#include "host/document.h"
#include "host/import/import.h"
#include "host/import/import_site.h"
#include "parts_package.h"
#include "platform/lum/problems.h"

namespace inlet::fuzz {
namespace {

/// That of the protected seeds.
constexpr std::u16string_view kPassword = u"Password1234_";

/// A little of everything that an insertion can land in or next to.
constexpr std::string_view kFilledTarget = R"(
#body
<w:p><w:bookmarkStart w:id="1" w:name="a"/><w:r><w:t>ab</w:t></w:r><w:bookmarkEnd w:id="1"/>
  <w:fldSimple w:instr="PAGE"><w:r><w:t>1</w:t><w:footnoteReference w:id="2"/></w:r></w:fldSimple>
</w:p>
<w:tbl><w:tblGrid><w:gridCol w:w="900"/><w:gridCol w:w="900"/></w:tblGrid>
  <w:tr><w:tc><w:tcPr><w:vMerge w:val="restart"/></w:tcPr><w:p><w:r><w:t>c</w:t></w:r></w:p></w:tc>
    <w:tc><w:tbl><w:tr><w:tc><w:p><w:r><w:t>d</w:t></w:r></w:p></w:tc></w:tr></w:tbl><w:p/></w:tc>
  </w:tr>
  <w:tr><w:tc><w:tcPr><w:vMerge/></w:tcPr><w:p/></w:tc><w:tc><w:p/></w:tc></w:tr>
</w:tbl>
<w:p><w:pPr><w:framePr w:w="900"/></w:pPr><w:r><w:t>e</w:t></w:r></w:p>
<w:p><w:pPr><w:sectPr><w:headerReference w:type="default" r:id="header"/></w:sectPr></w:pPr></w:p>
<w:sdt><w:sdtContent><w:p><w:r><w:t>f</w:t></w:r></w:p></w:sdtContent></w:sdt>
#styles
<w:style w:type="paragraph" w:styleId="Title"><w:name w:val="Title"/></w:style>
#header
<w:p><w:r><w:t>g</w:t></w:r></w:p>
#footnotes
<w:footnote w:id="2"><w:p><w:r><w:t>h</w:t></w:r></w:p></w:footnote>)";

ComPtr<host::Document> NewDocument() {
  // The plug-in's coverage counters must stay where the fuzzer first saw them.
  static const host::Plugin kKeepLoaded(host::Plugin::DefaultPath());
  auto document = MakeCom<host::Document>(MakeCom<host::Application>());
  document->Get<host::ImportSite>().SetPasswordSource([](Password& password) {
    password.assign(kPassword.begin(), kPassword.end());
    return S_OK;
  });
  return document;
}

/// Printing reads all that the host holds, and so finds what the import left dangling.
void ImportAndPrint(host::Document& document, const host::Source& source,
                    host::ImportOptions options = {}) {
  NTxCaptureObject capture;
  options.capture = &capture;
  const HRESULT result = host::Import(document, source, options);
  lum::TakeProblems();

  std::ostringstream out;
  cli::PrintText(out, document);
  cli::PrintJson(out, document, {options.format, result, &capture});
}

}  // namespace

void ImportRawBytes(std::string_view bytes) {
  ImportAndPrint(*NewDocument(), host::Source(test::StreamOf(bytes)));

  ComPtr<IStorage> storage;
  if (Failed(StgOpenStorageOnStream(*test::StreamOf(bytes), storage))) return;
  ImportAndPrint(*NewDocument(), host::Source(storage));
  const test::TemporaryFile file(bytes);
  ImportAndPrint(*NewDocument(), host::Source(FromUtf8(file.Path())));
}

void ImportParts(std::string_view input) {
  host::ImportOptions options;
  int isFilled = 0;
  const std::string firstLine(input.substr(0, input.find('\n')));
  std::sscanf(firstLine.c_str(), "%8x %10d %1d", &options.mode, &options.position, &isFilled);

  const ComPtr<host::Document> document = NewDocument();
  if (isFilled) {
    static const std::string kTarget = PackParts(kFilledTarget);
    host::Import(*document, host::Source(test::StreamOf(kTarget)));
  }
  ImportAndPrint(*document, host::Source(test::StreamOf(PackParts(input))), options);
}

}  // namespace inlet::fuzz
