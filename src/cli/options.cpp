/*
 * Parses the command line with CLI11 into Options, or into an exit status when the run ends there.
 * The option groups register callbacks and references that fill one Options object during parsing.
 * Defaults that depend on other options are settled only after that, with app.count telling a
 * value the user gave from a default. The adjustment for drawing packages comes last, so it can
 * replace the mode chosen for an insertion.
 */
#include "cli/options.h"

#include <map>

#include <CLI/CLI.hpp>

namespace inlet::cli {
namespace {

constexpr const char* kDescription =
    "Imports a word-processing package into the reference host and prints its main text.";

constexpr const char* kExitStatuses =
    "Exit status: 0 imported, 1 not imported, 2 usage, 3 password missing or wrong, 130 cancelled.";

void AddOutputOptions(CLI::App& app, Options& options) {
  CLI::Option_group* group = app.add_option_group("Output");
  const auto add = [&](const char* name, Output output, const char* description) {
    // The callback runs during parsing, after this function has returned, so it copies `output`;
    // `options` is held by reference and must outlive the parse.
    group->add_flag_callback(
        name, [&options, output] { options.output = output; }, description);
  };
  add("--json", Output::Json, "Print everything that the host holds");
  add("--quiet", Output::Nothing, "Import, and print nothing");
  add("--detect", Output::Format, "Print the format, and import nothing");
  // At most one of these may be given; with none, the output stays Text.
  group->require_option(0, 1);
}

void AddHostOptions(CLI::App& app, Options& options) {
  // Static because the callback below looks names up during parsing, when this function has long
  // returned.
  static const std::map<std::string, SourceKind> kSourceKinds{
      {"path", SourceKind::Path}, {"stream", SourceKind::Stream}, {"storage", SourceKind::Storage}};

  CLI::Option_group* group = app.add_option_group("What a host chooses");
  // The check runs before the callback, so at() sees only names that are in the map.
  group
      ->add_option_function<std::string>(
          "--source", [&](const std::string& name) { options.sourceKind = kSourceKinds.at(name); },
          "How the plug-in gets the file (default: path)")
      ->check(CLI::IsMember(kSourceKinds));
  // The number is cast without a lookup, so an id that FormatId does not name gets through here.
  group->add_option_function<uint32_t>(
      "--format", [&](uint32_t id) { options.format = static_cast<FormatId>(id); },
      "Format id, such as 0x30100009 (default: the detected one)");
  group->add_option("--mode", options.mode,
                    "Import-mode word (default: 0, or 0x01000000 with --into)");
  CLI::Option* into =
      group->add_option("--into", options.into, "Open this document first and insert FILE into it")
          ->type_name("DOCUMENT");
  // Without --into, --at is a usage error. The empty description keeps the validator's own text
  // out of the help.
  group->add_option("--at", options.position, "Position to insert at (default: the end)")
      ->needs(into)
      ->check(CLI::NonNegativeNumber.description(""));
  group
      ->add_option("--shape", options.shape,
                   "The shape, by its JSON id, that a drawing package goes into or refills")
      ->type_name("ID")
      ->needs(into);
  // The exclamation mark makes --direct count as -1, which gives false. With neither flag the
  // callback does not run, and isThreaded stays empty for a later default.
  group->add_flag_function(
      "--threaded,!--direct", [&](int64_t count) { options.isThreaded = count > 0; },
      "Read on a worker thread, with progress and Ctrl-C (default: at a terminal)");
  group
      ->add_option("--password-file", options.passwordFile,
                   "Its first line opens a protected document; - is standard input (default: ask "
                   "at a terminal)")
      ->type_name("F")
      ->check((CLI::ExistingPath | CLI::IsMember({"-"})).description(""));
}

/// A drawing package comes as a stream, and a legacy one refills a shape of another document.
std::variant<Options, ExitStatus> AdjustForDrawingPackages(const CLI::App& app, Options options,
                                                           std::ostream& out, std::ostream& err) {
  // An absent format compares unequal to both ids, so these adjustments apply only to a format
  // given with --format, not to a detected one.
  const bool isClipboard = options.format == FormatId::GraphicsClipboard;
  const bool isLegacy = options.format == FormatId::DrawingBlob;
  if ((isClipboard || isLegacy) && app.count("--source") == 0)
    options.sourceKind = SourceKind::Stream;
  if (!isLegacy) return options;
  if (options.into.empty() || !options.shape) {
    const CLI::RequiredError error("--format 0x20100022 needs --into and --shape",
                                   CLI::ExitCodes::RequiredError);
    return app.exit(error, out, err) == 0 ? ExitStatus::Imported : ExitStatus::Usage;
  }
  // --into is required here, so ParseOptions has already set the insert mode; this replaces it
  // unless --mode was given.
  if (app.count("--mode") == 0) options.mode = mode::kRefillShapes;
  return options;
}

}  // namespace

std::variant<Options, ExitStatus> ParseOptions(int argc, const char* const* argv, std::ostream& out,
                                               std::ostream& err) {
  Options options;
  CLI::App app(kDescription, "inlet");
  app.footer(kExitStatuses);
  app.add_option("FILE", options.file, "A .docx, .dotx, .docm or .dotm file")->required();
  AddOutputOptions(app, options);
  AddHostOptions(app, options);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help arrives as an exception too. For it, exit prints to `out` and returns 0;
    // a real error goes to `err`, and its nonzero code becomes Usage.
    return app.exit(error, out, err) == 0 ? ExitStatus::Imported : ExitStatus::Usage;
  }
  if (!options.into.empty() && app.count("--mode") == 0) options.mode = mode::kInsert;
  return AdjustForDrawingPackages(app, options, out, err);
}

}  // namespace inlet::cli
