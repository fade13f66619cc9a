/*
 * Runs the command-line driver inside the test process, with string streams in place of the
 * console. Drive turns a list of arguments into an exit status and the two output texts, and the
 * tests compare these with packages built on the fly in temporary files. The statuses expected are
 * 0 for success, 1 for an import that failed and 2 for wrong usage.
 */
#include "cli/driver.h"

#include <sstream>

#include <gmock/gmock.h>

#include "support/drawing_packages.h"
#include "support/drawings.h"

namespace inlet::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

Outcome Drive(const std::vector<std::string>& arguments) {
  std::vector<const char*> argv{"inlet"};
  // The pointers borrow from `arguments`, which outlives the call below.
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  std::ostringstream out;
  std::ostringstream err;
  lum::TakeProblems();
  const int status = cli::RunDriver(static_cast<int>(argv.size()), argv.data(), out, err);
  return {status, out.str(), err.str()};
}

TEST(Driver, ImportsTheTourCleanlyFromEveryKindOfSource) {
  // The folder is a relative path, so the test depends on the working directory.
  const TemporaryFile tour(Package::FromFolder("examples/tour").Build());
  for (const char* kind : {"path", "stream", "storage"}) {
    const Outcome outcome = Drive({"--source", kind, tour.Path()});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.out, StartsWith("A tour of Inlet\n"));
    EXPECT_EQ(outcome.err, "");
  }
  EXPECT_EQ(Drive({"--detect", tour.Path()}).out, "document\n");
  EXPECT_EQ(Drive({"--quiet", tour.Path()}).out, "");
  EXPECT_THAT(Drive({"--json", tour.Path()}).out,
              StartsWith(R"({"version":1,"format":"document","result":"0x00000000")"));
}

TEST(Driver, InsertsIntoAnotherDocument) {
  const TemporaryFile target(Package(Para("xyz")).Build());
  const TemporaryFile inserted(Package(Para("A")).Build());
  // Position 2 lies between "xy" and "z". The inserted paragraph brings its own end, so "z" moves
  // to the next line.
  EXPECT_EQ(Drive({"--into", target.Path(), "--at", "2", inserted.Path()}).out, "xyA\nz\n");
  // With this mode the target's text comes out unchanged, without the "A".
  EXPECT_EQ(Drive({"--into", target.Path(), "--mode", "0x02000000", inserted.Path()}).out, "xyz\n");
}

TEST(Driver, SaysInOneLineWhatFailedAndPrintsWhatArrived) {
  const TemporaryFile damaged(Package(Para("kept") + "\n<w:p></w:r>").Build());
  Outcome outcome = Drive({damaged.Path()});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.out, "kept\n");
  EXPECT_EQ(outcome.err,
            "inlet: " + damaged.Path() + ": word/document.xml:2: mismatched tag (0x80004005)\n");

  outcome = Drive({"/no/such.docx"});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err, "inlet: /no/such.docx: cannot open the file (0x8000FFFF)\n");
}

TEST(Driver, ExplainsItsUsage) {
  EXPECT_THAT(Drive({"--help"}).out, HasSubstr("--json"));
  EXPECT_EQ(Drive({"--help"}).status, 0);
  EXPECT_EQ(Drive({}).status, 2);
  // Nothing here creates a.docx. A file that cannot be opened gives 1, so the 2 shows that the
  // options are what is refused: two output forms at once, or a position without a target
  // document.
  EXPECT_EQ(Drive({"--json", "--quiet", "a.docx"}).status, 2);
  EXPECT_EQ(Drive({"--at", "1", "a.docx"}).status, 2);
}

TEST(Driver, PastesAndRefillsFromThePackagesThatHoldOnlyADrawing) {
  const TemporaryFile document(Package(P(Anchored(Wsp(2)))).Build());
  const TemporaryFile clipboard(DrawingPackage(CanvasShape(4, 0, 0, 635, 635)).Build());
  const TemporaryFile legacy(MetroBlob({"0,0,20,20"}, Wsp(5, SolidFill("123456"))).Build());
  // Puts --json first and the file last, so each case lists only the options that matter to it.
  const auto drive = [&](const std::vector<std::string>& options, const TemporaryFile& file) {
    std::vector<std::string> arguments{"--json"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(file.Path());
    return Drive(arguments);
  };

  // The clipboard package is accepted with a text position as well as with a shape; the legacy one
  // below is used with a shape.
  Outcome outcome =
      drive({"--format", "0x3010000D", "--into", document.Path(), "--at", "0"}, clipboard);
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_THAT(outcome.out, HasSubstr(R"("format":"graphics clipboard package")"));
  EXPECT_THAT(outcome.out, HasSubstr(R"("name":"S4")"));
  // Into a shape of the document, the pasted shapes hang under it.
  outcome =
      drive({"--format", "0x3010000D", "--into", document.Path(), "--shape", "1025"}, clipboard);
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  // The document's only shape has become 1025, so the pasted one gets the next number, 1026, and
  // keeps its own 4 as the source id.
  EXPECT_THAT(outcome.out, HasSubstr(R"("children":[{"kind":"shape","id":1026,"sourceId":4,)"));

  // The host numbers its shapes from 1025.
  outcome = drive({"--format", "0x20100022", "--into", document.Path(), "--shape", "1025"}, legacy);
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_THAT(outcome.out, HasSubstr(R"("format":"legacy drawing package")"));
  // The key given to MetroBlob has to come through unchanged next to the shape's fill.
  EXPECT_THAT(outcome.out, HasSubstr(R"("downRevKey":"0,0,20,20")"));
  EXPECT_THAT(outcome.out, HasSubstr(R"("rgb":"123456")"));

  // A well-formed number that no shape has fails during the import, with status 1. Leaving out the
  // shape, or the document too, is wrong usage and gives 2.
  outcome = drive({"--format", "0x20100022", "--into", document.Path(), "--shape", "99"}, legacy);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.err, HasSubstr("has no shape 99 (0x80070057)"));
  EXPECT_EQ(drive({"--format", "0x20100022", "--into", document.Path()}, legacy).status, 2);
  EXPECT_EQ(drive({"--format", "0x20100022"}, legacy).status, 2);
}

}  // namespace
}  // namespace inlet::test
