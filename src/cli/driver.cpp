/*
 * Runs one command line from options to exit status: `RunDriver` parses, and `Driver` loads the
 * file into a single document, prints that and says problems on the error stream. With `into`,
 * that file is loaded first and the second import works on the document it left. Each load ends by
 * taking the reported problems, so that they are said under the name of the file they belong to.
 * The capture object is shared by the loads and, for content-only imports, by the printing.
 */
#include "cli/driver.h"

#include <algorithm>
#include <exception>
#include <ostream>

#include "cli/format_names.h"
#include "cli/json/document.h"
#include "cli/json/values.h"
#include "cli/options.h"
#include "cli/terminal/interaction.h"
#include "cli/text_printer.h"
#include "host/application.h"
#include "host/document.h"
#include "host/drawing/drawing_layer.h"
#include "host/import/import.h"
#include "platform/lum/problems.h"
#include "platform/os/file_stream.h"

namespace inlet::cli {
namespace {

// A path is handed on without being opened here, so nullopt arises only for the kinds that go
// through a stream.
std::optional<host::Source> OpenSource(const std::string& file, SourceKind kind) {
  if (kind == SourceKind::Path) return host::Source(FromUtf8(file));

  ComPtr<IStream> stream;
  ComPtr<IStorage> storage;
  if (Failed(OpenFileStream(FromUtf8(file), stream))) return std::nullopt;
  if (kind == SourceKind::Stream) return host::Source(stream);
  if (Failed(host::Source::WrapInStorage(*stream, storage))) return std::nullopt;
  return host::Source(storage);
}

class Driver {
 public:
  Driver(const Options& options, std::ostream& out, std::ostream& err)
      : m_options(options),
        m_out(out),
        m_err(err),
        m_document(MakeCom<host::Document>(MakeCom<host::Application>())),
        m_interaction(options, *m_document, err) {
    m_document->SetPath(FromUtf8(options.into.empty() ? options.file : options.into));
  }

  ExitStatus Run() {
    ImportOutcome outcome;
    // Only the file name is passed on, so the user's mode, format and shape apply to the second
    // load alone. If this load fails, the second is not tried and this outcome stands.
    if (!m_options.into.empty()) outcome = Load({.file = m_options.into});
    if (Succeeded(outcome.result)) outcome = Load(m_options);
    if (outcome.result == kCancelled) return ExitStatus::Cancelled;

    for (const WStr& message : m_document->GetOwner().GetMessages()) {
      Say(m_options.file + ": " + ToUtf8(message));
    }
    Print(outcome);
    // Buffered output may fail only when flushed. The stream then stays in its failed state, which
    // the last return turns into `NotImported` even after a good import.
    if (!m_out.flush()) Say("cannot write the output");
    if (outcome.result == E_ACCESSDENIED) return ExitStatus::NoPassword;
    return Succeeded(outcome.result) && m_out ? ExitStatus::Imported : ExitStatus::NotImported;
  }

 private:
  ImportOutcome Load(const Options& options) {
    ImportOutcome outcome;
    if ((options.mode & mode::kClassMask) == mode::kContentOnly) outcome.capture = &m_capture;
    if (const auto source = OpenSource(options.file, options.sourceKind)) {
      outcome.result = m_interaction.Attend(
          options.file, [&] { return DetectAndImport(*source, options, outcome.format); });
    } else {
      outcome.result = lum::ReportProblem({"", "cannot open the file", E_UNEXPECTED});
    }
    SayProblems(options.file, outcome.result);
    return outcome;
  }

  HRESULT DetectAndImport(const host::Source& source, const Options& options,
                          std::optional<FormatId>& usedFormat) {
    const bool onlyDetects = options.output == Output::Format;
    FormatId format = options.format.value_or(FormatId::Any);
    // Asking only for the format detects it even if the user named one.
    if (onlyDetects || !options.format) {
      if (const HRESULT result = DetectFormat(*m_document, source, format); Failed(result)) {
        return result;
      }
    }
    // Set before either success below, since `Print` dereferences it once the result is a success.
    usedFormat = format;
    if (onlyDetects) return S_OK;
    host::ImportOptions importOptions{.format = format,
                                      .mode = options.mode,
                                      .position = options.position,
                                      .capture = &m_capture};
    if (options.shape) {
      // Looked up before the import, so the shape must already have come with the `into` file.
      host::Shape* shape = m_document->Get<host::DrawingLayer>().FindShape(*options.shape);
      if (!shape) {
        return lum::ReportProblem(
            {"", m_options.into + " has no shape " + std::to_string(*options.shape), E_INVALIDARG});
      }
      (format == FormatId::DrawingBlob ? importOptions.legacyShape : importOptions.targetShape) =
          shape;
    }
    return Import(*m_document, source, importOptions);
  }

  void Print(const ImportOutcome& outcome) {
    switch (m_options.output) {
      case Output::Text: PrintText(m_out, *m_document); break;
      case Output::Json: PrintJson(m_out, *m_document, outcome); break;
      case Output::Format:
        if (Succeeded(outcome.result)) m_out << NameOfFormat(*outcome.format) << '\n';
        break;
      case Output::Nothing: break;
    }
  }

  void SayProblems(const std::string& file, HRESULT result) {
    std::vector<lum::Problem> problems = lum::TakeProblems();
    // A failure that no problem accounts for by the same result still gets a line; one already
    // reported with that code is not said twice.
    if (Failed(result) && std::ranges::count(problems, result, &lum::Problem::result) == 0) {
      problems.push_back({"", "not imported", result});
    }
    for (const lum::Problem& problem : problems) {
      Say(file + ": " + problem.place + (problem.place.empty() ? "" : ": ") + problem.reason +
          " (" + ToHex(problem.result) + ")");
    }
  }

  /// One line, whatever a package has named its parts.
  void Say(std::string line) {
    // The parameter is unsigned so that UTF-8 bytes from 0x80 up survive: as a signed char, 0xC3
    // would be negative and become '?'. A line feed (0x0A) is below 0x20 and is replaced.
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' '; }, '?');
    m_err << "inlet: " << line << '\n';
  }

  const Options& m_options;
  std::ostream& m_out;
  std::ostream& m_err;
  // Declared before `m_interaction`, whose initialiser dereferences it.
  ComPtr<host::Document> m_document;
  Interaction m_interaction;
  NTxCaptureObject m_capture;
};

}  // namespace

int RunDriver(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  const auto parsed = ParseOptions(argc, argv, out, err);
  // Parsing may itself settle the run; no `Driver` is then made.
  if (const auto* status = std::get_if<ExitStatus>(&parsed)) return static_cast<int>(*status);
  try {
    return static_cast<int>(Driver(std::get<Options>(parsed), out, err).Run());
  } catch (const std::exception& error) {
    err << "inlet: " << error.what() << '\n';
    return static_cast<int>(ExitStatus::NotImported);
  }
}

}  // namespace inlet::cli
