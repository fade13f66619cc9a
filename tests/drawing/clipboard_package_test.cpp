// The graphics clipboard package: the shapes of its drawing pasted at the insertion point.

#include "drawing/packages/gvml_document.h"
#include "filter/drawing_import.h"
#include "host/call_gate.h"
#include "host/import/import_target.h"
#include "platform/lum/problems.h"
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

TEST(ClipboardPackage, BothDrawingPackagesRefuseAnEmptyStreamOrAnotherKindOfSource) {
  const auto doc = Import(P(""));
  const auto target = MakeCom<host::ImportTarget>(doc.Host(), kPaste);
  const ComPtr<IStream> stream = DrawingPackage(kThreeShapes).ToStream();
  const NTxImportSource sources[] = {{SourceKind::Stream, nullptr},
                                     {SourceKind::Storage, stream.Get()}};
  for (const auto import : {&ImportGvmlPackage, &ImportMetroBlob}) {
    for (const NTxImportSource& source : sources) {
      EXPECT_EQ(import(source, *target), E_UNEXPECTED) << static_cast<uint32_t>(source.kind);
    }
  }
  EXPECT_EQ(doc.MainText(), "¶");
  lum::TakeProblems();
}

TEST(ClipboardPackage, WithoutAGroupOfShapesPastesNothingAndSaysWhy) {
  struct Case {
    Package package;
    std::string problem;
  };
  Package noDrawing = DrawingPackage(kThreeShapes);
  noDrawing.File(kClipboardDrawing, Root("a:graphic", ""), "application/xml");
  const Package notAGroup = ClipboardPackage("<a:graphicData>" + Pic() + "</a:graphicData>");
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

TEST(ClipboardPackage, GivesTheShapesTheExtensionDataThatItsCustomDataKeepsForThem) {
  const std::string entries = R"(<o:extObject id="S1" type="T"/><o:extObject id="zz" data="D"/>)";
  for (const std::string from : {kClipboardDrawing, ""}) {
    Package package = DrawingPackage(kThreeShapes);
    Imported doc = Import(P(""));
    EXPECT_EQ(doc.TryImport(AddCustomData(package, entries, from), kPaste), S_OK);
    EXPECT_EQ(doc.Json("/shapes/0/extData"), R"([{"type":"T","data":""}])") << from;
    EXPECT_EQ(doc.Json("/shapes/1/extData"), "") << from;
  }

  Package damaged = DrawingPackage(kThreeShapes);
  AddCustomData(damaged, entries)
      .File("customXml/item1.xml", "<o:data xmlns:o='urn:orv:customData'>");
  Imported doc = Import(P(""));
  EXPECT_EQ(doc.TryImport(damaged, kPaste), S_OK);
  EXPECT_EQ(doc.Json("/shapes/0/extData"), "");
  EXPECT_EQ(doc.Json("/shapes/2/layout/zOrder"), "2");
}

TEST(ClipboardPackage, AnswersLookupsFromItsCustomDataReadOnce) {
  const auto doc = Import(P(""));
  const auto target = MakeCom<host::ImportTarget>(doc.Host(), kPaste);
  const auto lookUp = [](NGvmlDocument& document, const char* key, wml::CustomExtObjInfo& record) {
    return document.GetDrawingCallback().GetCustomExtObjInfo(FromUtf8(key), record);
  };
  size_t problems = 0;
  const auto paste = [&](const Package& package) {
    auto document = std::make_unique<NGvmlDocument>(*target);
    const ComPtr<IStream> stream = package.ToStream();
    lum::TakeProblems();
    EXPECT_EQ(document->Import({SourceKind::Stream, stream.Get()}, FormatId::GraphicsClipboard),
              S_OK);
    problems = lum::TakeProblems().size();
    return document;
  };

  Package sound = DrawingPackage(kThreeShapes);
  const auto document = paste(AddCustomData(sound, R"(<o:extObject id="7" type="T"/>)"));
  wml::CustomExtObjInfo record{.name = u"kept"};
  EXPECT_EQ(lookUp(*document, "7", record), S_OK);
  EXPECT_EQ(record.name, u"kept");
  EXPECT_EQ(record.type, u"T");
  EXPECT_EQ(record.data, std::nullopt);
  wml::CustomExtObjInfo missing;
  EXPECT_EQ(lookUp(*document, "zz", missing), E_FAIL);
  EXPECT_EQ(missing.name, std::nullopt);
  EXPECT_EQ(missing.type, std::nullopt);

  // Three shapes look up their data: a damaged part is read, and reported, once.
  Package damaged = DrawingPackage(kThreeShapes);
  AddCustomData(damaged, R"(<o:extObject id="7" type="T"/>)")
      .File("customXml/item1.xml", "<o:data xmlns:o='urn:orv:customData'>");
  const auto broken = paste(damaged);
  EXPECT_EQ(problems, 1u);
  EXPECT_EQ(lookUp(*broken, "7", missing), E_FAIL);
  EXPECT_EQ(lum::TakeProblems().size(), 0u);

  const auto without = paste(DrawingPackage(kThreeShapes));
  EXPECT_EQ(lookUp(*without, "7", missing), E_FAIL);
}

TEST(ClipboardPackage, CarriesThePicturesAndChartsThatItsDrawingRelatesTo) {
  const std::string frame =
      R"(<a:graphicFrame><a:nvGraphicFramePr><a:cNvPr id="9" name="F"/><a:cNvGraphicFramePr/>)"
      R"(</a:nvGraphicFramePr>)" +
      Xfrm(0, 0, 635, 635) +
      R"(<a:graphic><a:graphicData><c:chart r:id="chart"/></a:graphicData></a:graphic>)"
      R"(</a:graphicFrame>)";
  Package package = DrawingPackage(Pic("r:embed=\"image\"", Xfrm(0, 0, 635, 635)) + frame);
  package.File("clipboard/media/a.png", kImage, "image/png")
      .Link("image", "image", "../media/a.png", kClipboardDrawing);
  AddChart(package, kClipboardDrawing, "clipboard/charts/chart1.xml");

  Imported doc = Import(P(""));
  EXPECT_EQ(doc.TryImport(package, kPaste), S_OK);
  EXPECT_EQ(doc.Problems(), "");
  EXPECT_EQ(doc.Json("/shapes/0/kind"), R"("picture")");
  EXPECT_EQ(doc.Json("/media/0/size"), std::to_string(kImage.size()));
  EXPECT_EQ(doc.Json("/shapes/1/chart/plots/0/series/0/name"), R"("Sales")");
}

TEST(ClipboardPackage, FailsWithTheHostAndLeavesTheNextPasteSound) {
  Imported doc = Import(P(""));
  {
    const host::CallGate gate(
        [](std::string_view called) { return called == "GetStoryKindAt" ? E_FAIL : S_OK; });
    EXPECT_EQ(doc.TryImport(DrawingPackage(kThreeShapes), kPaste), E_FAIL);
  }
  EXPECT_EQ(doc.TryImport(DrawingPackage(kThreeShapes), kPaste), S_OK);
  EXPECT_EQ(doc.MainText(), "{8}{8}{8}¶");
}

TEST(ClipboardPackage, GivesTheBulletsOfShapeTextTheirPictures) {
  const std::string bullet =
      R"(<a:p><a:pPr><a:buBlip><a:blip r:embed="image"/></a:buBlip></a:pPr><a:r><a:t>one</a:t>)"
      R"(</a:r></a:p>)";
  const std::string shape = R"(<a:sp><a:nvSpPr><a:cNvPr id="2" name="Box"/></a:nvSpPr><a:spPr/>)"
                            R"(<a:txSp><a:txBody><a:bodyPr/>)" +
                            bullet + "</a:txBody></a:txSp></a:sp>";
  Package package = DrawingPackage(shape + shape);
  package.File("clipboard/media/a.gif", kImage, "image/gif")
      .Link("image", "image", "../media/a.gif", kClipboardDrawing);
  Imported doc = Import(P(""));
  EXPECT_EQ(doc.TryImport(package, kPaste), S_OK);
  for (const char* list : {"0", "1"}) {
    EXPECT_EQ(doc.Json("/lists/" + std::string(list) + "/levels/0/picture"),
              R"({"format":9,"size":10})");
  }

  // A document keeps the stand-in of the bullet.
  const auto document =
      Import(Package(P(Inline("<lc:lockedCanvas>" + shape + "</lc:lockedCanvas>")))
                 .File("word/media/a.gif", kImage, "image/gif")
                 .Link("image", "image", "media/a.gif"));
  EXPECT_EQ(document.Json("/lists/0/levels/0/text"), "\"\uF0B7\"");
  EXPECT_EQ(document.Json("/lists/0/levels/0/picture"), "");
}

}  // namespace
}  // namespace inlet::test
