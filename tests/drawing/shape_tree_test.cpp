/*
 * Imports small documents written as XML strings and checks the tree of shapes that comes out.
 * Helpers put a fragment into the elements around it, the import turns the result into a host
 * document, and the assertions read that document either as JSON by path or through ShapeAt and
 * the inner group of a shape. Paths count shapes and children from zero, so an index in a path is
 * not the id given in the XML. Every test builds its own documents, and none depends on another.
 */
#include "platform/lum/limits.h"
#include "support/drawings.h"

namespace inlet::test {
namespace {

// The start joins index 3 and the end index 1, so an index of 3 in a result can have come from the
// start alone.
std::string Connector(uint32_t id, uint32_t from, uint32_t to) {
  return Wsp(id, "",
             R"(<wps:cNvCnPr><a:stCxn id=")" + std::to_string(from) +
                 R"(" idx="3"/><a:endCxn id=")" + std::to_string(to) +
                 R"(" idx="1"/></wps:cNvCnPr>)");
}

TEST(ShapeTree, GroupHasOneAnchorAndItsWholeTree) {
  const auto doc = Import(WithImage(P(Anchored(
      R"(<wpg:wgp><wpg:cNvGrpSpPr><a:grpSpLocks noRot="1"/></wpg:cNvGrpSpPr><wpg:grpSpPr><a:xfrm>
           <a:off x="0" y="0"/><a:ext cx="50" cy="60"/><a:chOff x="1" y="2"/><a:chExt cx="3" cy="4"/>
         </a:xfrm></wpg:grpSpPr>)" +
      Wsp(4) + R"(<wpg:grpSp><wpg:cNvPr id="5" name="Nested"/>)" + Pic() +
      "</wpg:grpSp></wpg:wgp>"))));

  EXPECT_EQ(doc.MainText(), "{8}¶");
  EXPECT_EQ(ShapeOrder(doc), "D1");
  EXPECT_EQ(doc.Json("/shapes/0/kind"), R"("group")");
  // The shape and its inner group hold separate sizes: the group keeps the 50 by 60 of its a:ext,
  // while the shape around it stays at 12700 by 12700.
  EXPECT_EQ(ShapeAt(doc, 0).properties().size, (drawing::Size{12700, 12700}));
  const drawing::ShapeProperties& inner = ShapeAt(doc, 0).GetInnerGroup()->properties();
  EXPECT_EQ(inner.size, (drawing::Size{50, 60}));
  EXPECT_EQ(*inner.childOffset, (drawing::Point{1, 2}));
  EXPECT_EQ(inner.locks.lock(drawing::ShapeLock::NoRotate), true);
  EXPECT_EQ(doc.Json("/shapes/0/children/0/name"), R"("S4")");
  EXPECT_EQ(doc.Json("/shapes/0/children/1/name"), R"("Nested")");
  // The picture hangs below the nested group, not beside it, which is why its path goes one level
  // deeper than that of S4.
  EXPECT_EQ(doc.Json("/shapes/0/children/1/children/0/sourceId"), "90");
  EXPECT_EQ(doc.Json("/shapes/0/children/1/children/0/properties/picture/blip/media"), "0");
}

TEST(ShapeTree, CanvasHasABackgroundAndMayHoldGroups) {
  const auto doc =
      Import(P(Inline("<wpc:wpc><wpc:bg>" + SolidFill("00FF00") +
                      R"(<a:effectLst><a:softEdge rad="5"/></a:effectLst><a:sp3d z="1"/></wpc:bg>
      <wpc:whole><a:ln w="7"/><a:effectLst><a:reflection/></a:effectLst><a:scene3d/></wpc:whole>
      <wpg:wgp>)" + Wsp(2) +
                      "</wpg:wgp>" + Wsp(3) + "</wpc:wpc>")));

  EXPECT_EQ(doc.Json("/shapes/0/kind"), R"("canvas")");
  // The background is put together from two elements: wpc:bg gives the fill and the soft edge,
  // wpc:whole the outline and the reflection.
  EXPECT_EQ(doc.Json("/shapes/0/background/fill/color/rgb"), R"("00FF00")");
  EXPECT_EQ(doc.Json("/shapes/0/background/outline"), R"({"width":7.0})");
  EXPECT_NE(doc.Json("/shapes/0/background/effects/softEdges"), "");
  EXPECT_NE(doc.Json("/shapes/0/background/effects/reflection"), "");
  // 3-D is no part of a canvas's background.
  EXPECT_EQ(doc.Json("/shapes/0/background/scene3D"), "");
  EXPECT_EQ(doc.Json("/shapes/0/background/shape3D"), "");
  EXPECT_NE(doc.Json("/shapes/0/innerGroup/effects/reflection"), "");
  // The canvas states no a:xfrm, so the space of its children is as large as the shape itself and
  // they are not scaled.
  EXPECT_EQ(doc.Json("/shapes/0/innerGroup/childExtents"), doc.Json("/shapes/0/properties/size"));
  EXPECT_EQ(doc.Json("/shapes/0/children/0/children/0/name"), R"("S2")");
  EXPECT_EQ(doc.Json("/shapes/0/children/1/name"), R"("S3")");
}

TEST(ShapeTree, ShapeTakesStyleTextFrameAndText) {
  const auto doc = Import(Package(P(Anchored(Wsp(2, "", R"(<wps:cNvSpPr txBox="1"/>
      <wps:style><a:lnRef idx="2"/></wps:style>
      <wps:txbx><w:txbxContent><w:p><w:r><w:t>inside</w:t></w:r></w:p></w:txbxContent></wps:txbx>
      <wps:bodyPr numCol="3"/>)")))));

  EXPECT_EQ(doc.MainText(), "{8}¶");
  EXPECT_EQ(doc.Json("/shapes/0/properties/textBox"), "true");
  EXPECT_EQ(doc.Json("/shapes/0/properties/style/line/index"), "2");
  EXPECT_EQ(doc.Json("/shapes/0/properties/textFrame/columnCount"), "3");
  EXPECT_EQ(doc.Text(StoryKind::TextBox), "inside¶");
}

TEST(ShapeTree, EachKindOfContentThatIsLeftOutIsReportedOnce) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(<w:r><w:object><v:shape id="s"/><o:OLEObject ShapeID="s"/></w:object></w:r>)", ""},
      {"<w:r><w:pict/></w:r>", ""},
      // Nothing is lost with a fallback that is not needed.
      {R"(<w:r><mc:AlternateContent><mc:Choice Requires="wps">)" + InlineDrawing(Wsp(2)) +
           "</mc:Choice><mc:Fallback><w:pict/></mc:Fallback></mc:AlternateContent></w:r>",
       ""}};
  for (const auto& [content, problem] : cases) {
    // The content stands in two paragraphs, so a message made for each occurrence would come
    // twice. The text is compared whole, and an empty string means that nothing was reported.
    EXPECT_EQ(ImportWithGaps(Package(P(content) + P(content))).Problems(), problem) << content;
  }
}

TEST(ShapeTree, EmptyFramesKeepTheirSiblingsButAFailedChildDoesNot) {
  const auto frame = [](const std::string& graphic) {
    return R"(<wpg:graphicFrame><wpg:xfrm><a:off x="8" y="9"/></wpg:xfrm><a:graphic><a:graphicData>)" +
           graphic + "</a:graphicData></a:graphic></wpg:graphicFrame>";
  };
  const auto doc = ImportWithGaps(WithImage(P(Anchored(
      "<wpg:wgp>" + frame("<c:chart/>") + R"(<w14:contentPart r:id="gone" w14:bwMode="ltGray"/>)" +
      frame(Pic()) + frame("<a:tbl/>") + Wsp(2) + "</wpg:wgp>"))));

  // Five elements go in and four come out, because the table is dropped. The chart keeps its
  // offset and the ink its colour mode, although the r:id of the ink leads nowhere, and the shape
  // behind the table is still read.
  const auto& children = ShapeAt(doc, 0).GetInnerGroup()->children();
  // The lines below index the children up to 2, so a wrong count has to end the test here.
  ASSERT_EQ(children.size(), 4u);
  EXPECT_EQ(children[0]->properties().offset, (drawing::Point{8, 9}));
  EXPECT_EQ(children[1]->properties().blackWhiteMode, drawing::BlackWhiteMode::LightGray);
  EXPECT_TRUE(children[2]->isPicture());

  // Ink and a diagram without an id fail like the table.
  for (const std::string& failing : {std::string("<w14:contentPart/>"), frame("<dgm:relIds/>")}) {
    const auto failed =
        ImportWithGaps(Package(P(Anchored("<wpg:wgp>" + failing + Wsp(2) + "</wpg:wgp>"))));
    EXPECT_EQ(ShapeAt(failed, 0).GetInnerGroup()->children().size(), 1u) << failing;
  }
}

// Shape 2 starts at 4, which is read only later and inside a group, so a connection can be
// resolved only once the shapes behind it are known. Connector 6 starts at 5, a later sibling. The
// ends name 77 and 1, for which no connection is written.
TEST(ShapeTree, ConnectorsComeToNameTheHostsIds) {
  const auto doc = Import(
      P(Anchored(Connector(2, 4, 77)) +
        Anchored("<wpg:wgp>" + Connector(6, 5, 1) + Wsp(4) + Wsp(5) + "</wpg:wgp>", {.id = 3})));
  // The host's ids may differ from the 4 and 5 of the XML, so the expected id is read from the
  // document itself.
  const auto connection = [&](const std::string& shape) {
    return R"({"id":)" + doc.Json(shape + "/id") + R"(,"index":3})";
  };

  // The whole object is compared: an endConnection left in for an unknown id would fail here.
  EXPECT_EQ(doc.Json("/shapes/0/properties"),
            R"({"startConnection":)" + connection("/shapes/1/children/1") + "}");
  EXPECT_EQ(doc.Json("/shapes/1/children/0/properties"),
            R"({"startConnection":)" + connection("/shapes/1/children/2") + "}");
}

TEST(ShapeTree, GroupsNestAsDeepAsElementsMay) {
  // The limit counts every element, also those around the groups, so 20 levels are left for them
  // and for the shape inside.
  constexpr size_t kDepth = lum::limits::kMaxElementDepth - 20;
  std::string opening, closing;
  for (size_t i = 0; i < kDepth; ++i) {
    opening += "<wpg:grpSp>";
    closing += "</wpg:grpSp>";
  }
  const auto doc = Import(P(Anchored("<wpg:wgp>" + opening + Wsp(2) + closing + "</wpg:wgp>")));

  size_t depth = 0;
  const drawing::AbstractShape* shape = ShapeAt(doc, 0).GetInnerGroup()->children().at(0);
  // The walk follows the first child down and stops at the shape that is no group. A group lost or
  // flattened on the way would make the count smaller than kDepth.
  for (; shape->isGroup(); shape = shape->children().at(0)) ++depth;
  EXPECT_EQ(depth, kDepth);
}

// This form uses elements of the a: namespace where other groups use wps: and wpg:. The text frame
// sits in a:txSp, and a connector without any content still becomes a child.
TEST(ShapeTree, LockedCanvasIsAGroup) {
  const auto doc = ImportWithGaps(
      Package(P(Inline(R"(<lc:lockedCanvas><a:nvGrpSpPr><a:cNvPr id="0" name=""/></a:nvGrpSpPr>
      <a:sp><a:nvSpPr><a:cNvPr id="2" name="Box"/></a:nvSpPr>
        <a:txSp><a:txBody><a:bodyPr numCol="2"/></a:txBody></a:txSp></a:sp>
      <a:cxnSp/></lc:lockedCanvas>)"))));
  EXPECT_EQ(doc.Json("/shapes/0/children/0/name"), R"("Box")");
  EXPECT_EQ(doc.Json("/shapes/0/children/0/properties/textFrame/columnCount"), "2");
  EXPECT_EQ(doc.Json("/shapes/0/children/1/kind"), R"("connector")");
}

}  // namespace
}  // namespace inlet::test
