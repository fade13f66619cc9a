/*
 * Checks how the mode of an import, and the place it goes to, change what becomes of the same
 * drawings. The tests open a document, insert or import a second package with a certain mode,
 * position or target shape, and look at the text, the shapes and the warnings. In the text {1}
 * stands for an inline drawing and {8} for an anchored one, so its absence shows that no anchor
 * was written.
 */
#include "host/import/text_frame.h"
#include "support/drawings.h"
#include "support/json_matcher.h"

namespace inlet::test {
namespace {

// The kind of story sits above the lower 28 bits, which hold the place within the story. With
// these bits at 0 this is the start of the footnotes.
constexpr Position kFootnoteStart = static_cast<int>(StoryKind::Footnote) << 28;

// The reference in the body and the footnote share the id 1, which ties the two together.
Imported ImportFootnote(const std::string& content) {
  return Import(Package(P(R"(<w:r><w:footnoteReference w:id="1"/></w:r>)"))
                    .Part("footnotes", R"(<w:footnote w:id="1">)" + P(content) + "</w:footnote>"));
}

// The inline shape turns into a picture without an image but keeps its fill, while the anchored
// one stays a shape. The lost text is told as a problem, not as a warning to the user.
TEST(DrawingModes, InlineShapeInAFootnoteOpensAsAnEmptyPictureWithoutItsText) {
  const std::string box = "<wps:txbx><w:txbxContent>" + Para("a") + "</w:txbxContent></wps:txbx>";
  const auto doc = ImportWithGaps(
      Package(P(R"(<w:r><w:footnoteReference w:id="1"/></w:r>)"))
          .Part("footnotes", R"(<w:footnote w:id="1">)" +
                                 P(Inline(Wsp(2, SolidFill("FF0000"), box)) + Anchored(Wsp(3))) +
                                 "</w:footnote>"));
  EXPECT_EQ(doc.Problems(), ": the text of shapes in notes, comments and text boxes is left out");
  EXPECT_EQ(doc.Text(StoryKind::Footnote), "{1}{8}¶");
  EXPECT_EQ(doc.Json("/stories/2"), "");
  EXPECT_EQ(doc.Json("/shapes/0/properties/picture"), R"({"type":4,"blip":{}})");
  EXPECT_EQ(doc.Json("/shapes/0/properties/fill/color/rgb"), R"("FF0000")");
  EXPECT_EQ(doc.Json("/shapes/1/kind"), R"("shape")");
  EXPECT_EQ(doc.Json("/warnings"), "[]");
}

// Both shapes are dropped and the picture stays, although it was anchored: it becomes inline, with
// wrapType 7 and no position. Two lost shapes still give a single warning, whose wording depends
// on the mode.
TEST(DrawingModes, InsertIntoAFootnoteKeepsOnlyPicturesAndWarnsOnce) {
  const std::pair<uint32_t, std::string> cases[] = {
      {mode::kInsert,
       R"(["Objects of the paste contents will be lost when pasting in text box, comment box, footnote and endnote."])"},
      {mode::kManagedInsert,
       R"(["Graphic objects cannot be placed in a text box, label annotations, footnotes or endnotes."])"}};
  for (const auto& [importMode, warnings] : cases) {
    auto doc = ImportFootnote(R("n"));
    doc.Insert(
        WithImage(P(Inline(Wsp(2)) + Anchored(Wsp(3)) + Anchored(Pic(), {"", "<wp:wrapSquare/>"}))),
        kFootnoteStart, importMode);
    EXPECT_EQ(doc.Text(StoryKind::Footnote), "{1}¶n¶");
    EXPECT_EQ(doc.Json("/shapes/0/layout"),
              R"({"width":20,"height":20,"wrapSide":0,"wrapType":7})");
    EXPECT_EQ(doc.Json("/warnings"), warnings);
  }
}

TEST(DrawingModes, ResizableTextBoxRefusesEvenAnInlinePicture) {
  auto doc = Import(Para(""));
  // The frame has to be set before the insert, which asks it what it accepts.
  doc.Host().SetTextFrame(static_cast<INTxTextFrameHost*>(
      MakeCom<host::TextFrame>(host::TextFrame::Traits{.isResizableOrRotated = true}).Get()));
  doc.Insert(WithImage(P(R("a") + Inline(Pic()) + Anchored(Wsp(2)))), 0);

  EXPECT_EQ(doc.Json("/shapes"), "[]");
  EXPECT_EQ(doc.Json("/warnings"),
            R"(["Cannot insert any object to the text box which can be resized or rotated."])");
}

// The pasted paragraph arrives without an anchor, so the only {8} is that of the canvas. The shape
// becomes a child and takes its name from the drawing, D5, not S2 from the shape. The pasted group
// adds no child.
TEST(DrawingModes, PasteIntoACanvasAddsChildrenAndWritesNoAnchor) {
  auto doc = Import(P(Anchored("<wpc:wpc/>")));
  const std::string pasted =
      Anchored(Wsp(2), {.id = 5}) + Anchored("<wpg:wgp>" + Wsp(3) + "</wpg:wgp>");
  doc.Import(Package(P(pasted)),
             {.mode = mode::kInsert, .position = 0, .targetShape = &ShapeAt(doc, 0)});

  EXPECT_EQ(doc.MainText(), "¶{8}¶");
  EXPECT_EQ(ShapeAt(doc, 0).GetInnerGroup()->children().size(), 1u);
  EXPECT_EQ(doc.Json("/shapes/0/children/0/name"), R"("D5")");
}

// Unlike in a canvas, an empty group and an inline chart are both taken here. The target stays the
// only shape at the top level.
TEST(DrawingModes, PasteIntoAPlainShapeHangsTheDrawingUnderIt) {
  auto doc = Import(P(Anchored(Wsp(2))));
  doc.TryImport(
      Package(P(Anchored("<wpg:wgp/>", {.id = 5}) + Inline("<c:chart/>", {.extent = 900}))),
      {.mode = mode::kInsert, .position = 0, .targetShape = &ShapeAt(doc, 0)});

  EXPECT_EQ(ShapeOrder(doc), "D1");
  EXPECT_EQ(doc.Json("/shapes/0/children/0/name"), R"("D5")");
  EXPECT_EQ(ShapeAt(doc, 0).children().at(1)->properties().size, (drawing::Size{900, 900}));
}

// The shape is created and can be looked up, but it has no layout and no character in the text.
TEST(DrawingModes, CellVariantMakesShapesWithoutPlacingThem) {
  auto doc = Import(Para("x"));
  doc.Insert(Package(P(Anchored(Wsp(2)))), 0,
             mode::kCellInsert | mode::kCellShapes | mode::kFlaggedShapes);
  EXPECT_EQ(doc.MainText().find("{8}"), std::string::npos);
  EXPECT_EQ(ShapeAt(doc, 0).GetLayout(), nullptr);
}

// For the inline shape the offset moves into the layout in twips, 1300 / 635 = 2 and -700 / 635 =
// -1, and is cleared in the properties so that it does not count twice. The anchored one, which
// the host selects, keeps its offset in EMU.
TEST(DrawingModes, FlaggedPasteMovesTheOffsetUnlessTheHostTakesTheShape) {
  const std::string shape = Wsp(2, Xfrm(1300, -700, 10, 10));
  auto doc = Import(Para(""));
  doc.Insert(Package(P(Inline(shape) + Anchored(shape))), 0, mode::kInsert | mode::kFlaggedShapes);

  EXPECT_EQ(doc.Json("/shapes/0/layout/offset"), "[2,-1]");
  EXPECT_EQ(ShapeAt(doc, 0).properties().offset, drawing::Point{});
  EXPECT_EQ(ShapeAt(doc, 1).properties().offset, (drawing::Point{1300, -700}));
  EXPECT_EQ(doc.Host().Get<host::DrawingLayer>().GetSelection(),
            std::vector<ComPtr<INTxHostShape>>{&ShapeAt(doc, 1)});
}

TEST(DrawingModes, CaptureRestylesATreeAndLeavesItsPlace) {
  auto doc = Import(P(Anchored(
      "<wpg:wgp>" + Wsp(2, Xfrm(1, 2, 3, 4)) + "</wpg:wgp>",
      {"",
       R"(<wp:positionH relativeFrom="margin"><wp:posOffset>6350</wp:posOffset></wp:positionH>)"})));
  const std::string before = doc.Json("/shapes");
  const auto capture = [&](const std::string& content) {
    NTxCaptureObject object{.shapeTarget = &ShapeAt(doc, 0)};
    doc.Import(Package(P(content)), {.mode = mode::kContentOnly, .capture = &object});
  };
  const std::string source = Anchored(Wsp(9, Xfrm(5, 5, 5, 5) + SolidFill("0000FF")),
                                      {R"(behindDoc="1")", "<wp:wrapTight/>", 635});

  // Text ahead of the drawing makes the capture do nothing at all.
  capture(R("text first") + source);
  EXPECT_EQ(doc.Json("/shapes"), before);

  // The fill goes to the child and not to the group, and the child keeps its name and offset. Of
  // the layout only the wrapping and the place behind the text come from the source. The width
  // stays 20, although the source has 635 / 635 = 1, and the position stays 6350 / 635 = 10.
  capture(source);
  EXPECT_EQ(doc.MainText(), "{8}¶");
  EXPECT_EQ(doc.Json("/shapes/0/properties/fill"), "");
  EXPECT_EQ(doc.Json("/shapes/0/children/0/name"), R"("S2")");
  EXPECT_EQ(doc.Json("/shapes/0/children/0/properties/fill/color/rgb"), R"("0000FF")");
  EXPECT_EQ(ShapeAt(doc, 0).GetInnerGroup()->children()[0]->properties().offset,
            (drawing::Point{1, 2}));
  for (const auto& [name, value] :
       std::map<std::string, std::string>{{"wrapType", "1"},
                                          {"behindText", "1"},
                                          {"width", "20"},
                                          {"horizontalPosition", "10"},
                                          {"horizontalRelativeTo", "0"}}) {
    EXPECT_EQ(doc.Json("/shapes/0/layout/" + name), value) << name;
  }
}

// The source is anchored and brings its own image, yet the picture stays inline and no second
// media is stored; only the grayscale effect is taken over.
TEST(DrawingModes, CaptureChangesThePicturesEffectsButNotThePicture) {
  auto doc = Import(WithImage(P(Inline(Pic()))));
  NTxCaptureObject object{.shapeTarget = &ShapeAt(doc, 0)};
  doc.Import(
      WithImage(P(Anchored(
          R"(<pic:pic><pic:blipFill><a:blip r:embed="image"><a:grayscl/></a:blip></pic:blipFill></pic:pic>)"))),
      {.mode = mode::kContentOnly, .capture = &object});

  EXPECT_NE(doc.Json("/shapes/0/properties/picture/blip/effects/0"), "");
  EXPECT_EQ(doc.Json("/shapes/0/layout/wrapType"), "7");
  EXPECT_EQ(doc.Json("/media/1"), "");
}

TEST(DrawingModes, OnlyAPlainOpenReadsTheColorMapping) {
  const auto withMapping = [](const std::string& attributes) {
    return Package(Para("")).Part("settings", "<w:clrSchemeMapping " + attributes + "/>");
  };
  // The color mauve is unknown, so text2 gets no entry. The insert that follows must leave text1
  // at dark2 instead of changing it to accent2.
  auto doc = Import(withMapping("w:t1='dark2' w:bg2='light1' w:accent1='accent6' w:t2='mauve'"));
  doc.Insert(withMapping("w:t1='accent2'"), 0);
  EXPECT_THAT(doc.Json("/theme/colorMapping"),
              IsJson("{'text1':'dark2','background2':'light1','accent1':'accent6'}"));
}

// The drawings are left out while the text around them is still written. The second paragraph mark
// after the insert is that of the empty paragraph already there.
TEST(DrawingModes, RefillWithoutAnExistingShapeWritesNothing) {
  const Package package(P(R("a") + Anchored(Wsp(2)) + Inline("<c:chart/>")));
  auto doc = Import(Para(""));
  doc.Insert(package, 0, mode::kInsert | mode::kRefillShapes);
  EXPECT_EQ(doc.MainText(), "a¶¶");

  // Also in a plain open, where nothing ever names a shape to refill.
  const auto opened = Import(package, {.mode = mode::kRefillShapes});
  EXPECT_EQ(opened.MainText(), "a¶");
  EXPECT_EQ(opened.Json("/shapes"), "[]");
}

}  // namespace
}  // namespace inlet::test
