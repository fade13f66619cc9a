/*
 * Turns a fuzzer's bytes into imports, and aborts when the filter ends in a fault that would
 * otherwise look like an ordinary failure. Entry points that import make a host document and a
 * source, and pass both to one routine that imports, checks the recorded problems and prints the
 * document. A host call can be made to fail only in there. Reading a compound file by itself needs
 * no host document.
 */
#include "harness.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "cli/json/document.h"
#include "cli/text_printer.h"
#include "customization/toolbars/toolbar_reader.h"
#include "host/application.h"
#include "host/call_gate.h"
#include "host/customization/customization_service.h"
#include "host/document.h"
#include "host/drawing/drawing_layer.h"
#include "host/drawing/shape.h"
#include "host/import/import.h"
#include "host/import/import_site.h"
#include "parts_package.h"
#include "platform/lum/problems.h"

namespace inlet::fuzz {
namespace {

/// That of the protected documents in the tests, which are seeds.
constexpr std::u16string_view kPassword = u"secret";

/// A little of everything that an insertion can land in or next to.
constexpr std::string_view kFilledDocument = R"(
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
<w:p><w:r><w:drawing><wp:anchor><a:graphic><a:graphicData><wpc:wpc/></a:graphicData></a:graphic>
  </wp:anchor></w:drawing><w:drawing><wp:anchor><a:graphic><a:graphicData>
    <wpg:wgp><wps:wsp/><pic:pic/></wpg:wgp></a:graphicData></a:graphic>
  </wp:anchor></w:drawing><w:drawing><wp:inline><a:graphic><a:graphicData>
    <pic:pic><pic:blipFill><a:blip r:embed="image"/></pic:blipFill></pic:pic>
  </a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>
#styles
<w:style w:type="paragraph" w:styleId="Title"><w:name w:val="Title"/></w:style>
<w:style w:type="paragraph" w:styleId="H"><w:name w:val="heading 1"/><w:basedOn w:val="Title"/>
  <w:rPr><w:color w:val="102030" w:themeColor="accent1" w:themeTint="80"/></w:rPr></w:style>
#settings
<w:compat><w:compatSetting w:name="compatibilityMode" w:val="15"
  w:uri="http://schemas.microsoft.com/office/word"/></w:compat>
#header
<w:p><w:r><w:t>g</w:t></w:r></w:p>
#footnotes
<w:footnote w:id="2"><w:p><w:r><w:t>h</w:t></w:r></w:p></w:footnote>)";

ComPtr<host::Document> NewDocument() {
  // The plug-in's coverage counters must stay where the fuzzer first saw them.
  static const host::Plugin kKeepLoaded(host::Plugin::DefaultPath());
  // A new application for every document, so that an import does not start from what an earlier
  // one left in it.
  auto document = MakeCom<host::Document>(MakeCom<host::Application>());
  document->Get<host::ImportSite>().SetPasswordSource([](Password& password) {
    password.assign(kPassword.begin(), kPassword.end());
    return S_OK;
  });
  return document;
}

// Gives null for an index past the last shape: an options line may hold target 9, which asks for
// index 6.
INTxHostShape* FindShape(host::Document& document, size_t index) {
  const auto& shapes = document.Get<host::DrawingLayer>().GetLayer(ShapeLayer::Main).GetShapes();
  return index < shapes.size() ? static_cast<host::Shape*>(shapes[index]) : nullptr;
}

/// Faults of the filter that end in a result instead of a crash: an exception of the standard
/// library, and a call that the host refuses although it asked for nothing but a plain open.
bool IsFault(const lum::Problem& problem, bool isPlainOpen) {
  // With an odd mode or position, or a call that was made to fail, a refusal by the host proves
  // nothing, so it counts only on a plain open.
  if (problem.place == "host") return isPlainOpen && problem.result == E_INVALIDARG;
  // Messages of the standard library often name their function, as in vector::_M_range_check, and
  // are known by the colons. That of bad_optional_access has none and is compared whole.
  return problem.place.empty() && (problem.reason.find("::") != std::string::npos ||
                                   problem.reason == std::bad_optional_access().what());
}

/// Printing reads all that the host holds, and so finds what the import left dangling.
void ImportAndPrint(host::Document& document, const host::Source& source,
                    host::ImportOptions options = {}, unsigned failingCall = kNoFailingCall) {
  // The mode must equal kOpen exactly; a single flag added to it makes the import no longer plain.
  const bool isPlainOpen = options.mode == mode::kOpen && options.position == kNoPosition &&
                           failingCall == kNoFailingCall;
  // The import and PrintJson both reach this through a pointer, so it has to last until printing
  // is over. The options are a copy, so the caller's never hold that pointer.
  NTxCaptureObject capture{.shapeTarget = options.targetShape};
  options.capture = &capture;
  unsigned calls = 0;
  // Counts before it compares, so the first call is 1 and kNoFailingCall matches none. With a
  // failingCall of 3, calls 1 and 2 pass, the third reports that memory has run out, and the
  // fourth passes again.
  const host::CallGate gate([&](auto) { return ++calls == failingCall ? E_OUTOFMEMORY : S_OK; });
  const HRESULT result = host::Import(document, source, options);
  for (const lum::Problem& problem : lum::TakeProblems()) {
    if (!IsFault(problem, isPlainOpen)) continue;
    std::fprintf(stderr, "fault: %s\n", problem.reason.c_str());
    // libFuzzer takes the abort for a crash and keeps the input.
    std::abort();
  }

  std::ostringstream out;
  cli::PrintText(out, document);
  cli::PrintJson(out, document, {options.format, result, &capture});
}

}  // namespace

void ImportRawBytes(std::string_view bytes) {
  const ComPtr<host::Document> document = NewDocument();
  const host::Source stream(test::StreamOf(bytes));
  FormatId format = FormatId::Any;
  // The detected format is not handed on: the import below runs with default options.
  host::DetectFormat(*document, stream, format);
  ImportAndPrint(*document, stream);

  ComPtr<IStorage> storage;
  if (Failed(StgOpenStorageOnStream(*test::StreamOf(bytes), storage))) return;
  ImportAndPrint(*NewDocument(), host::Source(storage));
  const test::TemporaryFile file(bytes);
  ImportAndPrint(*NewDocument(), host::Source(FromUtf8(file.Path())));
}

void LoadCompoundFile(std::string_view bytes) {
  ComPtr<IStorage> storage;
  if (Failed(StgOpenStorageOnStream(*test::StreamOf(bytes), storage))) return;
  // Copying exercises the writing of storages too; the walk below then reads the copy, not the
  // input.
  ComPtr<IStorage> copy;
  StgCreateDocfile(copy);
  storage->CopyTo(*copy);
  // A list of storages still to visit instead of recursion, so deep nesting in the input costs
  // heap and not call stack.
  std::vector<ComPtr<IStorage>> pending{copy};
  while (!pending.empty()) {
    const ComPtr<IStorage> next = std::move(pending.back());
    pending.pop_back();
    std::vector<StorageElement> elements;
    next->EnumElements(elements);
    for (const StorageElement& element : elements) {
      ComPtr<IStorage> inner;
      ComPtr<IStream> stream;
      Bytes content;
      // An element marked as a storage that does not open as one is still tried as a stream.
      if (element.isStorage && Succeeded(next->OpenStorage(element.name, inner))) {
        pending.push_back(std::move(inner));
      } else if (Succeeded(next->OpenStream(element.name, stream))) {
        ReadWholeStream(*stream, content);
      }
    }
  }
}

void ReadToolbarPart(std::string_view bytes) {
  // Where char is signed, a byte from 0x80 up would compare as a negative number without the cast.
  // Input that lacks the signature returns before NewDocument and so does not load the plug-in.
  if (bytes.empty() || static_cast<uint8_t>(bytes.front()) != kToolbarPartSignature) return;
  toolbar::CtbWrapper wrapper;
  ReadToolbarWrapper(AsBytes(bytes.substr(1)), wrapper);
  // What was read goes to the host, as an import hands it over, and the driver prints it.
  const ComPtr<host::Document> document = NewDocument();
  document->Get<host::CustomizationService>().SetToolbars(wrapper);
  std::ostringstream out;
  cli::PrintJson(out, *document, {});
}

void ImportParts(std::string_view input) {
  host::ImportOptions options;
  unsigned target = kEmptyTarget;
  unsigned failingCall = kNoFailingCall;
  uint32_t format = 0;
  const std::string firstLine(input.substr(0, input.find('\n')));
  // Fields missing from the line keep the values set above, so an empty line means an empty target
  // and no failing call. The widths also split numbers: a target of 12 is read as target 1 and
  // failing call 2.
  std::sscanf(firstLine.c_str(), "%8x %10d %1u %4u %8x", &options.mode, &options.position, &target,
              &failingCall, &format);
  // Any other format number is ignored, and options.format keeps its default.
  const bool isDrawingOnly = format == static_cast<uint32_t>(FormatId::GraphicsClipboard) ||
                             format == static_cast<uint32_t>(FormatId::DrawingBlob);
  if (isDrawingOnly) options.format = static_cast<FormatId>(format);

  const ComPtr<host::Document> document = NewDocument();
  const std::string package =
      isDrawingOnly ? PackDrawingParts(input, options.format) : PackParts(input);
  if (target != kEmptyTarget) {
    // Built on first need and reused for all later inputs, as it depends on nothing in them.
    static const std::string kFilled = PackParts(kFilledDocument);
    const std::string& first = target == kOwnCopyTarget ? package : kFilled;
    // Runs before the gate exists, so failingCall counts only the calls of the import that
    // follows.
    host::Import(*document, host::Source(test::StreamOf(first)));
  }
  if (target >= kFirstShapeTarget) {
    // Target 3 is the first shape, index 0, and target 5 the third.
    INTxHostShape* shape = FindShape(*document, target - kFirstShapeTarget);
    (options.format == FormatId::DrawingBlob ? options.legacyShape : options.targetShape) = shape;
  }
  ImportAndPrint(*document, host::Source(test::StreamOf(package)), options, failingCall);
}

}  // namespace inlet::fuzz
