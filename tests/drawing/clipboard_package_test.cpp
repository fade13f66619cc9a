// The graphics clipboard package: the shapes of its drawing pasted at the insertion point.

#include "support/drawing_packages.h"
#include "support/drawings.h"

namespace inlet::test {
namespace {

constexpr host::ImportOptions kPaste{
    .format = FormatId::GraphicsClipboard, .mode = mode::kInsert, .position = 0};

const std::string kThreeShapes = CanvasShape(1, 635, 0, 6350, 1270) +
                                 CanvasShape(2, 1270, 1270, 6350, 1270) +
                                 CanvasShape(3, 635, 635, 6350, 1270);

TEST(ClipboardPackage, PastesEachShapeOfTheCanvasFromTheSmallestOffsets) {
  Imported doc = Import(P(""));
  EXPECT_EQ(doc.TryImport(DrawingPackage(kThreeShapes), kPaste), S_OK);
  EXPECT_EQ(doc.Problems(), "");

  EXPECT_EQ(doc.MainText(), "{8}{8}{8}¶");
  const std::pair<const char*, const char*> places[] = {{"0", "0"}, {"1", "2"}, {"0", "1"}};
  for (size_t i = 0; i < std::size(places); ++i) {
    const std::string layout = "/shapes/" + std::to_string(i) + "/layout";
    EXPECT_EQ(doc.Json(layout + "/horizontalPosition"), places[i].first) << i;
    EXPECT_EQ(doc.Json(layout + "/verticalPosition"), places[i].second) << i;
    EXPECT_EQ(doc.Json(layout + "/width"), "10") << i;
    EXPECT_EQ(doc.Json(layout + "/height"), "2") << i;
    EXPECT_EQ(doc.Json(layout + "/wrapType"), "3") << i;
    EXPECT_EQ(doc.Json(layout + "/zOrder"), std::to_string(i)) << i;
  }
  EXPECT_EQ(ShapeOrder(doc), "S1 S2 S3");
}

TEST(ClipboardPackage, ComesOnlyAsAStreamThatHoldsAPackage) {
  const TemporaryFile file(DrawingPackage(kThreeShapes).Build());
  Imported doc = Import(P(""));
  EXPECT_EQ(doc.TryImport(host::Source(FromUtf8(file.Path())), kPaste), E_UNEXPECTED);
  EXPECT_EQ(doc.TryImport(host::Source(StreamOf("no zip")), kPaste), E_UNEXPECTED);
  EXPECT_NE(doc.Problems(), "");
  EXPECT_EQ(doc.MainText(), "¶");
}

TEST(ClipboardPackage, WithoutAGroupOfShapesPastesNothingAndSaysWhy) {
  struct Case {
    Package package;
    std::string problem;
  };
  Package noDrawing = DrawingPackage(kThreeShapes);
  noDrawing.File(kClipboardDrawing, Root("a:graphic", ""), "application/xml");
  Package notAGroup = Package::Empty();
  notAGroup
      .File(kClipboardDrawing, Root("a:graphic", "<a:graphicData>" + Pic() + "</a:graphicData>"),
            "application/vnd.openxmlformats-officedocument.drawing+xml")
      .Link("rId1", "officeDocument", kClipboardDrawing, "");
  Package notAGraphic = DrawingPackage("");
  notAGraphic.File(kClipboardDrawing, Root("a:graphicData", ""));
  for (const Case& test : {Case{noDrawing, ": the package has no drawing part"},
                           Case{notAGroup,
                                "clipboard/drawings/drawing1.xml: the drawing is no "
                                "group of shapes"},
                           Case{notAGraphic,
                                "clipboard/drawings/drawing1.xml: the drawing part "
                                "holds no graphic"}}) {
    Imported doc = Import(P(""));
    EXPECT_EQ(doc.TryImport(test.package, kPaste), S_OK);
    EXPECT_EQ(doc.Problems(), test.problem);
    EXPECT_EQ(doc.MainText(), "¶");
  }
}

}  // namespace
}  // namespace inlet::test
