/*
 * Checks the properties that a shape takes from its transform and from its non-visual elements:
 * hyperlink, names, visibility and locks. The tests build a body with one drawing, import it and
 * read single JSON values by pointer. An empty string from such a read means that the value is
 * absent, which the tests keep apart from false, 0 and an empty text.
 */
#include "drawing/convert/one_shape.h"

namespace inlet::test {
namespace {

// The group becomes shape 0 of the imported document, and what `content` holds after its
// properties becomes its children, in order.
std::string GroupBody(const std::string& content) {
  return P(Inline("<wpg:wgp>" + content + "</wpg:wgp>"));
}

TEST(ShapeProperties, KeepTheTransformInEmu) {
  const Imported doc = Import(ShapeBody(R"(<wps:spPr bwMode='ltGray'>
      <a:xfrm rot='-5400000' flipH='1'><a:off x='-5' y='6'/><a:ext cx='914400' cy='457200'/></a:xfrm>
      </wps:spPr>)"));
  EXPECT_EQ(doc.Json("/shapes/0/properties/blackWhiteMode"), "3");
  // The angle keeps its sign; it is not turned into the equal positive one.
  EXPECT_EQ(doc.Json("/shapes/0/properties/rotation"), "-5400000");
  EXPECT_EQ(doc.Json("/shapes/0/properties/flipHorizontal"), "true");
  // A flip that the XML does not mention stays absent, unlike hidden='0' further down, which gives
  // false.
  EXPECT_EQ(doc.Json("/shapes/0/properties/flipVertical"), "");
  EXPECT_THAT(doc.Json("/shapes/0/properties/offset"), IsJson("{'x':-5,'y':6}"));
  EXPECT_THAT(doc.Json("/shapes/0/properties/size"), IsJson("{'width':914400,'height':457200}"));

  EXPECT_EQ(ShapeValue("<wps:spPr bwMode='sepia'/>", "/blackWhiteMode"), "");
  // 10000000000000000000 is beyond a signed 64-bit integer, whose limit is about 9.2e18, and must
  // come out as 1e19 rather than wrap. A negative extent becomes 0, while the negative offset
  // above is kept.
  EXPECT_THAT(
      PropertyValueOf("<a:xfrm><a:ext cx='10000000000000000000' cy='-1'/></a:xfrm>", "/size"),
      IsJson("{'width':1e19,'height':0}"));
}

TEST(ShapeProperties, OnlyAGroupHasCoordinatesForChildren) {
  const std::string transform = "<a:xfrm><a:chOff x='1' y='2'/><a:chExt cx='3' cy='4'/></a:xfrm>";
  const Imported doc = Import(GroupBody("<wpg:grpSpPr>" + transform + "</wpg:grpSpPr>"));
  EXPECT_THAT(doc.Json("/shapes/0/innerGroup/childOffset"), IsJson("{'x':1,'y':2}"));
  EXPECT_THAT(doc.Json("/shapes/0/innerGroup/childExtents"), IsJson("{'width':3,'height':4}"));
  // The same transform on a plain shape: its a:chOff is ignored.
  EXPECT_EQ(PropertyValueOf(transform, "/childOffset"), "");
}

TEST(NonVisualProperties, SplitAHyperlinkAtItsLastHash) {
  // The relationship is named link, so only attributes with r:id='link' reach `target`.
  const auto import = [](const std::string& target, const std::string& attributes) {
    const std::string frame =
        "<wp:docPr id='1' name='N' descr='' title='T' hidden='0'><a:hlinkClick " + attributes +
        "/></wp:docPr>";
    return Import(
        Package(P(Inline("<wps:wsp/>", {.docPr = frame}))).Link("link", "hyperlink", target));
  };

  const Imported doc = import("http://h/p#a#b", "r:id='link' tooltip='tip'");
  EXPECT_THAT(doc.Json("/shapes/0/properties/hyperlink"),
              IsJson("{'address':'http://h/p#a','subAddress':'b','screenTip':'tip'}"));
  EXPECT_EQ(doc.Json("/shapes/0/properties/button"), "true");
  EXPECT_THAT(doc.Json("/shapes/0/name"), IsJson("'N'"));
  EXPECT_THAT(doc.Json("/shapes/0/properties/description"), IsJson("''"));
  EXPECT_THAT(doc.Json("/shapes/0/properties/title"), IsJson("'T'"));
  EXPECT_EQ(doc.Json("/shapes/0/properties/hidden"), "false");

  // With nothing before the hash the address is empty but present, and without a hash there is no
  // subAddress. An empty tooltip gives no screenTip.
  EXPECT_THAT(import("#top", "r:id='link'").Json("/shapes/0/properties/hyperlink"),
              IsJson("{'address':'','subAddress':'top'}"));
  EXPECT_THAT(import("http://h", "r:id='link' tooltip=''").Json("/shapes/0/properties/hyperlink"),
              IsJson("{'address':'http://h'}"));
  // An id without a relationship gives no link, so the shape is no button either.
  EXPECT_EQ(import("http://h", "r:id='unknown'").Json("/shapes/0/properties/button"), "");
}

TEST(NonVisualProperties, EachElementSetsOnlyItsOwnLocks) {
  // The same attributes go to each kind of element, so a difference between the results can only
  // come from the kind. noUngrp shows up in none of them.
  const std::string locks =
      " noGrp='1' noUngrp='1' noRot='0' noEditPoints='1' noTextEdit='1' noCrop='1' "
      "noDrilldown='1'/>";
  const Imported doc =
      Import(GroupBody("<wpg:cNvGrpSpPr><a:grpSpLocks" + locks +
                       "</wpg:cNvGrpSpPr>"
                       "<wps:wsp><wps:cNvSpPr txBox='1'><a:spLocks" +
                       locks +
                       "</wps:cNvSpPr></wps:wsp>"
                       "<wps:wsp><wps:cNvCnPr><a:cxnSpLocks" +
                       locks +
                       "</wps:cNvCnPr></wps:wsp>"
                       "<pic:pic><pic:nvPicPr><pic:cNvPicPr preferRelativeResize='0'><a:picLocks" +
                       locks +
                       "</pic:cNvPicPr></pic:nvPicPr><pic:blipFill/></pic:pic>"
                       "<wpg:graphicFrame><wpg:cNvFrPr><a:graphicFrameLocks" +
                       locks +
                       "</wpg:cNvFrPr><a:graphic>"
                       "<a:graphicData><pic:pic/></a:graphicData></a:graphic></wpg:graphicFrame>"));
  const auto group = [&](const std::string& pointer) { return doc.Json("/shapes/0" + pointer); };

  // The brace stays open so that each expectation can add its own locks. noRot='0' must survive as
  // false, not vanish.
  const std::string common = "{'noGroup':true,'noRotate':false";
  EXPECT_THAT(group("/innerGroup/locks"), IsJson(common + "}"));
  EXPECT_THAT(group("/children/0/properties/locks"),
              IsJson(common + ",'noEditPoints':true,'noTextEdit':true}"));
  EXPECT_EQ(group("/children/0/properties/textBox"), "true");
  EXPECT_THAT(group("/children/1/properties/locks"), IsJson(common + ",'noEditPoints':true}"));
  EXPECT_THAT(group("/children/2/properties/locks"),
              IsJson(common + ",'noEditPoints':true,'noCrop':true}"));
  EXPECT_EQ(group("/children/2/properties/preferRelativeResize"), "false");
  // A graphic frame does not even take noRot, so `common` does not fit it.
  EXPECT_THAT(group("/children/3/properties/locks"), IsJson("{'noGroup':true,'noDrilldown':true}"));

  // On the frame of the drawing itself the same element gives less than inside a group:
  // noDrilldown is dropped too.
  const std::string frame =
      "<wp:cNvGraphicFramePr><a:graphicFrameLocks" + locks + "</wp:cNvGraphicFramePr>";
  EXPECT_THAT(
      Import(P(Inline("<wps:wsp/>", {.children = frame}))).Json("/shapes/0/properties/locks"),
      IsJson("{'noGroup':true}"));
}

}  // namespace
}  // namespace inlet::test
