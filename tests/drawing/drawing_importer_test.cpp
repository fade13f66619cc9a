// The entries that no document reaches: pasted groups, refilled shapes and their fitting.

#include "drawing/drawing_importer.h"

#include <sstream>

#include "drawing/finish/fit_shapes.h"
#include "framework/dx_document.h"
#include "host/application.h"
#include "host/call_gate.h"
#include "platform/lum/wml/drawing/placement.h"
#include "platform/lum/wml/word_process_document.h"
#include "platform/lum/xml/element.h"
#include "support/drawings.h"

namespace inlet::test {
namespace {

/// An importer over a host document, and one parsed drawing to give it.
class DirectImport {
 public:
  // `drawing` must be a drawing element without a paragraph around it, because the first child of
  // w:body is what gets parsed. `WithImage` wraps it, so pictures can use the relationship named
  // image. The constructor only parses; nothing reaches the host before one of the methods below
  // is called.
  DirectImport(const Imported& doc, uint32_t importMode, const std::string& drawing)
      : m_target(MakeCom<host::ImportTarget>(
            doc.Host(), host::ImportOptions{.mode = importMode, .position = 0})),
        m_importer(*m_target, nullptr),
        m_scope(m_importer, wml::WordProcessDocument::Open(*WithImage(drawing).ToStream(), {})
                                ->GetWordProcessPart()) {
    const lum::Part& part = *m_importer.GetCurrentPart();
    part.ReadTree([&](const xml::Element& root) {
      m_drawing = wml::ReadDrawing(*root.Child(xml::Token::w_body)->begin(), part);
    });
  }
  // Finishing belongs to the destructor. The tests that paste or refill therefore do so on a
  // temporary, which dies at the end of its statement, and read the document only afterwards.
  ~DirectImport() { Drawings().FinishDrawings(NTxDrawingImporter::Scope::DrawingsOnly); }

  // Needs a drawing whose shape is a group, as `Paste` makes it. The main story has to be begun
  // first, because the children are written into the current story.
  HRESULT PasteChildren() {
    m_importer.BeginMainStory();
    return Drawings().ImportGroupDrawing(m_drawing->graphic.shape->As<dml::DmlGroupShape>(),
                                         m_importer.GetCurrentStory());
  }
  // Gives the parsed drawing to a shape that the host already has. Without `frame` no rectangle
  // limits the result.
  HRESULT Refill(INTxHostShape& shape, std::optional<ShapeRect> frame = {}) {
    return Drawings().ImportDrawingWithGroup(shape, *m_drawing, frame);
  }
  NTxDrawingImporter& Drawings() { return m_importer.GetDrawingImporter(); }
  drawing::INDrawingHelper& Helper() { return m_importer.GetDrawingHelper(); }
  const dml::DmlShape& Source() const { return *m_drawing->graphic.shape; }

 private:
  // The order of the members matters: the importer is built on the target and the scope on the
  // importer, and destruction runs the other way round.
  ComPtr<host::ImportTarget> m_target;
  NDxDocument m_importer;
  PartScope m_scope;
  std::unique_ptr<wml::WmlDrawing> m_drawing;
};

std::string Group(const std::string& children) { return "<wpg:wgp>" + children + "</wpg:wgp>"; }

// Wraps the children in a group and also checks that the paste reports success, so callers need to
// look only at the document.
void Paste(const Imported& doc, const std::string& children) {
  EXPECT_EQ(DirectImport(doc, mode::kInsert, InlineDrawing(Group(children))).PasteChildren(), S_OK);
}

// Offsets count from the smallest x and y among the children, both 635 EMU here, and 635 EMU are
// one twip. The first child lands at (1270 - 635) / 635 = 1 and (635 - 635) / 635 = 0, the group
// at (6985 - 635) / 635 = 10 down. The height 1900 / 635 = 2.99 is cut to 2. The graphic frame has
// no transform and must not pull the minimum to 0. The zOrder rises by one for each child, from 5
// to 7.
TEST(PastedGroup, AnchorsEachChildFromTheSmallestOffsetsAboveTheHostsShapes) {
  const auto doc = Import(P(Anchored(Wsp(2), {R"(relativeHeight="251662336")"})));
  Paste(doc, Wsp(2, Xfrm(1270, 635, 6350, 1900)) + "<wpg:graphicFrame/>" +
                 "<wpg:grpSp><wpg:grpSpPr>" + Xfrm(635, 6985, 635, 635) + "</wpg:grpSpPr>" +
                 Wsp(4) + "</wpg:grpSp>");

  EXPECT_EQ(doc.MainText(), "{8}{8}{8}{8}¶");
  EXPECT_EQ(
      doc.Json("/shapes/1/layout"),
      R"({"width":10,"height":2,"horizontalRelativeTo":2,"horizontalPosition":1,)"
      R"("verticalRelativeTo":2,"verticalPosition":0,"wrapType":3,"zOrder":5,"behindText":0})");
  EXPECT_EQ(doc.Json("/shapes/3/layout/verticalPosition"), "10");
  EXPECT_EQ(doc.Json("/shapes/3/layout/zOrder"), "7");
  EXPECT_EQ(doc.Json("/shapes/3/children/0/name"), R"("S4")");
}

// An inline picture shows as {1} in the text and an anchored one as {8}. The value 9, which has no
// name here, gives the wrapType of Behind but leaves the picture in front of the text.
TEST(PastedGroup, WrapsALonePictureAsTheUserPrefers) {
  struct Case {
    PictureWrap preference;
    std::string text, wrapType, behindText;
  };
  for (const Case& test :
       {Case{PictureWrap::Inline, "{1}¶", "7", "0"}, Case{PictureWrap::Through, "{8}¶", "2", "0"},
        Case{PictureWrap::Behind, "{8}¶", "3", "1"}, Case{PictureWrap{9}, "{8}¶", "3", "0"}}) {
    // Each case needs its own document, since the expectations look at shape 0 and media 0.
    const auto doc = Import(P(""));
    doc.Host().GetOwner().GetUserOptions().pictureWrap = test.preference;
    Paste(doc, Pic());

    EXPECT_EQ(doc.MainText(), test.text);
    EXPECT_EQ(doc.Json("/shapes/0/layout/wrapType"), test.wrapType);
    EXPECT_EQ(doc.Json("/shapes/0/layout/behindText"), test.behindText);
    EXPECT_EQ(doc.Json("/shapes/0/layout/horizontalPosition"), "0");
    EXPECT_EQ(doc.Json("/media/0/size"), "10");
  }
}

TEST(PastedGroup, ConvertsAChildThatTheHostGivesNoLayout) {
  const auto doc = Import(P(""));
  // The gate makes one host call fail for as long as it lives, so it has to outlast the paste.
  const host::CallGate gate(
      [](std::string_view called) { return called == "CreateAnchoredShape" ? E_FAIL : S_OK; });
  Paste(doc, Wsp(2, Xfrm(0, 0, 1270, 635)));
  EXPECT_EQ(ShapeAt(doc, 0).GetLayout(), nullptr);
  // The size is still converted, 1270 / 635 = 2 by 635 / 635 = 1, although there is no layout to
  // hold it. `Paste` also expects S_OK despite the refused anchor.
  EXPECT_EQ(doc.Json("/shapes/0/importedSize"), "[2,1]");
}

TEST(DrawingMedia, ThatTheHostDidNotMakeFailsAtEveryLookup) {
  const auto doc = Import(P(""));
  DirectImport import(doc, mode::kInsert, InlineDrawing(Pic()));
  const host::CallGate gate(
      [](std::string_view called) { return called == "CreateMedia" ? E_FAIL : S_OK; });
  ComPtr<INTxHostMedia> media;
  EXPECT_EQ(import.Drawings().GetMediaForRelationship(u"image", media), E_FAIL);
  // The second lookup must fail like the first. A failure remembered as an entry without media
  // could otherwise pass for a success.
  EXPECT_EQ(import.Drawings().GetMediaForRelationship(u"image", media), E_FAIL);
}

TEST(DrawingHelper, TellsTheProducerAndWhetherTheImportInserts) {
  const auto writtenBy = [](const std::string& version) {
    const std::string properties =
        "<app:Application>Microsoft Office Word</app:Application>"
        "<app:AppVersion>" +
        version + "</app:AppVersion>";
    return Import(Package(Para(""))
                      .File("docProps/app.xml", Root("app:Properties", properties))
                      .Link("app", "extended-properties", "docProps/app.xml", ""));
  };
  // Version 12 counts as a legacy producer, 14 no longer. The second flag depends on the mode
  // alone: false for the managed insert, true for content only.
  const auto older = writtenBy("12.0000"), newer = writtenBy("14.0000");
  DirectImport insert(older, mode::kManagedInsert, InlineDrawing(Pic()));
  DirectImport capture(newer, mode::kContentOnly, InlineDrawing(Pic()));

  EXPECT_TRUE(insert.Helper().IsLegacyWordProducer());
  EXPECT_FALSE(insert.Helper().IsNotModeClass1Or4());
  EXPECT_FALSE(capture.Helper().IsLegacyWordProducer());
  EXPECT_TRUE(capture.Helper().IsNotModeClass1Or4());
}

TEST(ParsedShape, KeepsTheFirstTextOfAShapeAndTellsNoContentFromEmptyContent) {
  const auto doc = Import(P(""));
  // Puts the parsed text into one line: linked or box, chain id, sequence, then the number of
  // content blocks. An id or sequence that is absent prints as 0, while absent contents print as
  // none, so that they differ from empty contents, which print 0.
  const auto parse = [&](const std::string& others) {
    const DirectImport import(doc, mode::kInsert, InlineDrawing(Wsp(2, "", others)));
    const auto& shape = import.Source().As<dml::NormalShape>();
    std::ostringstream out;
    if (const auto& box = shape.textBox) {
      out << (box->isLinked ? "linked" : "box") << ' ' << box->chainId.value_or(0) << ' '
          << box->sequence.value_or(0) << ' ';
      out << (box->contents ? std::to_string(box->contents->size()) : "none");
    }
    if (shape.textBody) out << "body";
    return out.str();
  };
  const std::string body =
      "<wps:txbx><w:txbxContent>" + Para("a") + Para("b") + "</w:txbxContent></wps:txbx>";
  // Numbers out of range are cut to the nearest that fits: 99999999999 becomes 4294967295, the
  // largest in 32 bits, and -3 becomes 0. A sequence that is no number counts as 0. In the last
  // two cases the first text element wins and the later ones are ignored, even if only they have
  // contents.
  const std::pair<std::string, std::string> cases[] = {
      {R"(<wps:txbx id="5"><w:txbxContent>)" + Para("a") + Para("b") +
           "</w:txbxContent></wps:txbx>",
       "box 5 0 2"},
      {"<wps:txbx><w:txbxContent/></wps:txbx>", "box 0 0 0"},
      {"<wps:txbx/>", "box 0 0 none"},
      {R"(<wps:linkedTxbx id="9" seq="x"/>)", "linked 9 0 none"},
      {R"(<wps:linkedTxbx id="99999999999" seq="-3"/>)", "linked 4294967295 0 none"},
      {R"(<wps:linkedTxbx id="1" seq="2"/>)" + body + "<wps:txBody/>", "linked 1 2 none"},
      {"<wps:txBody/>" + body, "body"},
  };
  for (const auto& [others, expected] : cases) EXPECT_EQ(parse(others), expected) << others;
}

TEST(RefilledShape, GivesEachChildItsOwnSourceAndRefusesAnotherCount) {
  const auto doc = Import(P(Anchored(Group(Wsp(2) + Wsp(3)))));
  // Taken before the refill, because a refilled child gets a new id.
  const std::string oldId = doc.Json("/shapes/0/children/1/id");
  const auto refill = [&](const std::string& children) {
    return DirectImport(doc, mode::kRefillShapes, InlineDrawing(Group(children)))
        .Refill(ShapeAt(doc, 0));
  };

  // One source for two children is refused before any child changes, so the old name S2 is still
  // there.
  EXPECT_EQ(refill(Wsp(7)), E_FAIL);
  EXPECT_EQ(doc.Json("/shapes/0/children/0/name"), R"("S2")");

  EXPECT_EQ(refill(Wsp(7) + Wsp(8, SolidFill("123456"))), S_OK);
  EXPECT_EQ(ShapeOrder(doc), "D1");
  EXPECT_EQ(doc.Json("/shapes/0/children/0/name"), R"("S7")");
  EXPECT_EQ(doc.Json("/shapes/0/children/1/properties/fill/color/rgb"), R"("123456")");
  EXPECT_NE(doc.Json("/shapes/0/children/1/id"), oldId);
}

// The margins of the source are 10, 0, 20 and 5 twips for left, top, right and bottom. The layout
// is 127000 / 635 = 200 wide over a frame of 100, so they count double: position 10 * 2 = 20,
// width 200 - 2 * (10 + 20) = 140, height 200 - 2 * 5 = 190.
TEST(RefilledShape, GivesUpTheRoomOfItsEffectsUnlessItIsLocked) {
  const std::string source =
      InlineDrawing(Wsp(5), {"", R"(<wp:effectExtent l="6350" t="0" r="12700" b="3175"/>)"});
  // This lock is on the second shape of the host document, not on the source. That shape keeps its
  // full width of 200.
  const std::string lock =
      R"(<wp:cNvGraphicFramePr><a:graphicFrameLocks noResize="1"/></wp:cNvGraphicFramePr>)";
  const auto doc =
      Import(P(Anchored(Wsp(2), {.extent = 127000}) + Anchored(Wsp(2), {"", lock, 127000})));
  for (const size_t index : {0, 1}) {
    DirectImport(doc, mode::kRefillShapes, source)
        .Refill(ShapeAt(doc, index), ShapeRect{0, 0, 100, 100});
  }

  EXPECT_EQ(doc.Json("/shapes/0/name"), R"("S5")");
  EXPECT_EQ(doc.Json("/shapes/0/layout/horizontalPosition"), "20");
  EXPECT_EQ(doc.Json("/shapes/0/layout/width"), "140");
  EXPECT_EQ(doc.Json("/shapes/0/layout/height"), "190");
  EXPECT_EQ(doc.Json("/shapes/1/layout/width"), "200");
}

// The target is a picture and the source is not, so the refill has to replace the shape's kind as
// well as its content.
TEST(RefilledShape, InkTakesThePlaceAndTheSizeOfAnInlinePicture) {
  const auto doc = Import(WithImage(P(Inline(Pic()))));
  DirectImport(doc, mode::kRefillShapes, InlineDrawing("<w14:contentPart/>"))
      .Refill(ShapeAt(doc, 0));
  EXPECT_FALSE(ShapeAt(doc, 0).isPicture());
  EXPECT_EQ(ShapeAt(doc, 0).properties().size, (drawing::Size{12700, 12700}));
}

// Areas, bounds and expected values are in twips, and the margin is 283. At 1300 the turned shape
// is 1000 wide and 300 are left, so the margin stays: the centre is (683 + 100, -117 + 500) =
// (783, 383), which puts the left edge at 783 - 500 = 283. At 1400 the square turned by 45 degrees
// spans 1414, so the margin goes, and 207 puts its outer corner at 0.
TEST(FitShapesToPage, ScalesTheUnionIntoTheAreaWithAMarginIfThereIsRoom) {
  struct Case {
    int64_t area;
    ShapeRect bounds;
    int32_t degrees;
    drawing::Point offset;
    drawing::Size size;
  };
  // In the second case 1000 has to fit into 500, so both sides are halved and the margin is
  // dropped. The third has no width; the scale must then come from the height alone.
  const Case cases[] = {{2000, {70, 90, 1070, 590}, 0, {283, 283}, {1000, 500}},
                        {500, {70, 90, 1070, 590}, 0, {0, 0}, {500, 250}},
                        {500, {70, 90, 70, 1090}, 0, {0, 0}, {0, 500}},
                        {1300, {0, 0, 200, 1000}, 90, {683, -117}, {200, 1000}},
                        {1400, {0, 0, 1000, 1000}, 45, {207, 207}, {1000, 1000}}};
  constexpr double kTwip = 635;
  for (const Case& test : cases) {
    // The canvas is the page here. Its extent is in EMU, hence the factor 635, and it is as high
    // as it is wide.
    const auto doc =
        Import(P(Anchored("<wpc:wpc>" + Wsp(2) + "</wpc:wpc>", {.extent = test.area * 635})));
    drawing::AbstractShape* shape = ShapeAt(doc, 0).GetInnerGroup()->children().at(0);
    Query<INTxHostShape>(shape)->SetRectValue(test.bounds);
    shape->properties().rotation = drawing::Angle{test.degrees * drawing::kDegree};

    FitShapesToPage({&shape, 1});
    EXPECT_EQ(shape->properties().offset,
              (drawing::Point{test.offset.x * kTwip, test.offset.y * kTwip}))
        << test.area;
    EXPECT_EQ(shape->properties().size,
              (drawing::Size{test.size.width * kTwip, test.size.height * kTwip}))
        << test.area;
  }
}

}  // namespace
}  // namespace inlet::test
