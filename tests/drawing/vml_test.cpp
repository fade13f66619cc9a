/*
 * Imports documents whose shapes are written in VML and checks that they end up in the same host
 * model as other drawings. A run with a w:pict or w:object goes through the import, which reads
 * the attributes and the style string, takes what is missing from the shape type, and fills the
 * layout, the properties and the text box. Layout values are in twentieths of a point, sizes and
 * widths in the properties in EMU, at 12700 to the point, so one length can appear as two numbers.
 * Expected JSON is compared as text, which makes the order and the absence of members count.
 */
#include <gmock/gmock.h>

#include "support/drawing_packages.h"
#include "support/drawings.h"
#include "support/own_product.h"

namespace inlet::test {
namespace {

std::string Pict(std::string_view content) {
  return "<w:r><w:pict>" + std::string(content) + "</w:pict></w:r>";
}

// Shapes refer to this type by its id with a leading #. Its o:spt is the number a shape then
// reports as vmlType.
constexpr std::string_view kPictureType =
    R"(<v:shapetype id="_x0000_t75" coordsize="21600,21600" o:spt="75" path="m@4@5l@4@11@9@11@9@5xe"
         filled="f" stroked="f"><v:path o:extrusionok="f" gradientshapeok="t"/></v:shapetype>)";

TEST(Vml, AnInlinePictureStandsInTheTextAndSharesItsMedia) {
  const auto doc =
      Import(WithImage(P(R"(<w:r><w:t>A</w:t></w:r>)" +
                         Pict(std::string(kPictureType) +
                              R"(<v:shape id="p" type="#_x0000_t75" style="width:72pt;height:36pt">
                <v:imagedata r:id="image" o:title=""/></v:shape>)") +
                         Inline(Pic()))));

  // Both pictures stand in the text as {1}, whereas a floating shape leaves {8}.
  EXPECT_EQ(doc.MainText(), "A{1}{1}¶");
  EXPECT_EQ(doc.Json("/shapes/0/layer"), "0");
  EXPECT_EQ(doc.Json("/shapes/0/kind"), R"("picture")");
  EXPECT_EQ(doc.Json("/shapes/0/vmlType"), "75");
  // The id "p" contains no number to keep, so the shape gets a new one.
  EXPECT_EQ(doc.Json("/shapes/0/id"), "1025");
  EXPECT_EQ(doc.Json("/shapes/0/anchor/inline"), "true");
  // 72pt is 1440 twentieths of a point here and 914400 EMU in the properties below.
  EXPECT_EQ(doc.Json("/shapes/0/layout/width"), "1440");
  EXPECT_EQ(doc.Json("/shapes/0/layout/height"), "720");
  EXPECT_EQ(doc.Json("/shapes/0/layout/horizontalAlignment"), "6");
  EXPECT_EQ(doc.Json("/shapes/0/layout/verticalAlignment"), "6");
  EXPECT_EQ(doc.Json("/shapes/0/layout/wrapType"), "7");
  EXPECT_EQ(doc.Json("/shapes/0/importedSize"), "[1440,720]");
  // The VML picture and the DrawingML picture use the same relationship, so the image is stored
  // once and both point to media 0.
  EXPECT_EQ(doc.Json("/shapes/0/properties/picture/blip/media"), "0");
  EXPECT_EQ(doc.Json("/shapes/1/properties/picture/blip/media"), "0");
  EXPECT_EQ(doc.Json("/media/0/size"), std::to_string(kImage.size()));
  EXPECT_EQ(doc.Json("/shapes/0/properties/size"), R"({"width":914400.0,"height":457200.0})");
}

TEST(Vml, AFloatingTextBoxTakesItsPlaceWrappingAndInsets) {
  const auto doc = Import(Package(P(Pict(R"(
      <v:shapetype id="_x0000_t202" coordsize="21600,21600" o:spt="202" path="m,l,21600r21600,l21600,xe"/>
      <v:shape id="box" type="#_x0000_t202" o:allowincell="f"
        style="position:absolute;margin-left:72pt;margin-top:36pt;width:144pt;height:72pt;z-index:251659264;mso-position-horizontal-relative:page;mso-wrap-distance-left:9pt;v-text-anchor:middle">
        <v:textbox inset="0.05in,0,0.1in,3.6pt" style="mso-fit-shape-to-text:t">
          <w:txbxContent><w:p><w:r><w:t>Inside</w:t></w:r></w:p></w:txbxContent>
        </v:textbox>
        <w10:wrap type="square" side="left" anchorx="page"/><w10:anchorlock/>
      </v:shape>)"))));

  EXPECT_EQ(doc.MainText(), "{8}¶");
  EXPECT_EQ(doc.Json("/shapes/0/vmlType"), "202");
  // The numbers follow from the style: 144pt gives 2880, the left margin of 72pt 1440, the wrap
  // distance of 9pt 180, and z-index 251659264 is 1024 above the middle and gives zOrder 1. The
  // style sets no vertical reference, and no member for it is written.
  EXPECT_EQ(doc.Json("/shapes/0/layout"),
            R"({"width":2880,"height":1440,"horizontalAlignment":6,"verticalAlignment":6,)"
            R"("horizontalRelativeTo":1,"horizontalPosition":1440,"verticalPosition":720,)"
            R"("wrapSide":1,"wrapType":0,"anchorLocked":1,"distanceLeft":180,"zOrder":1,)"
            R"("behindText":0,"layoutInCell":0})");
  // Insets may come in mixed units: 0.05in and 3.6pt are both 45720 EMU, and 0.1in is 91440.
  EXPECT_EQ(doc.Json("/shapes/0/hostProperties"),
            R"({"textInsetLeft":45720,"textInsetTop":0,"textInsetRight":91440,)"
            R"("textInsetBottom":45720,"textAnchor":2,"fitShapeToText":true})");
  EXPECT_EQ(doc.Text(StoryKind::TextBox), "Inside¶");
  EXPECT_EQ(doc.Json("/shapes/0/textBox/length"), "7");
}

TEST(Vml, ChainsLinkBoxesOfOneStoryOnly) {
  // A VML box names its successor by id in the style, unlike the numbered chains of wps:txbx. The
  // text of a box is its own id.
  const auto box = [](std::string_view id, std::string_view next) {
    const std::string style = next.empty() ? "" : "mso-next-textbox:#" + std::string(next);
    return Pict(R"(<v:shape id=")" + std::string(id) +
                R"(" style="position:absolute;width:10pt;height:10pt"><v:textbox style=")" + style +
                R"("><w:txbxContent>)" + Para(std::string(id)) +
                "</w:txbxContent></v:textbox></v:shape>");
  };
  // The shapes come out as A, B, E, F, G from the main text, then D from the footnote and C from
  // the header. C names B, which lives in another story.
  const auto doc = Import(
      Package(P(box("A", "B") + box("B", "") + box("E", "E") + box("F", "G") + box("G", "F") +
                R"(<w:r><w:footnoteReference w:id="1"/></w:r>)") +
              R"(<w:sectPr><w:headerReference w:type="default" r:id="header"/></w:sectPr>)")
          .Part("header", P(box("C", "B")))
          .Part("footnotes", R"(<w:footnote w:id="1">)" + P(box("D", "")) + "</w:footnote>"));

  const auto idOf = [&](size_t index) {
    return doc.Json("/shapes/" + std::to_string(index) + "/id");
  };
  EXPECT_EQ(doc.Json("/shapes/0/textBox/next"), idOf(1));  // A to B
  EXPECT_EQ(doc.Json("/shapes/1/textBox/next"), "null");
  EXPECT_EQ(doc.Json("/shapes/2/textBox/next"), "null");   // E to itself
  // F is linked first. Following next must come to an end, so the link from G that would close the
  // ring is refused.
  EXPECT_EQ(doc.Json("/shapes/3/textBox/next"), idOf(4));  // F to G, but G not back to F
  EXPECT_EQ(doc.Json("/shapes/4/textBox/next"), "null");
  EXPECT_EQ(doc.Json("/shapes/5/textBox"), "");  // D, in the footnote, has no story
  EXPECT_EQ(doc.Json("/shapes/6/layer"), "1");   // C, in the header, is not linked
  EXPECT_EQ(doc.Json("/shapes/6/textBox/next"), "null");
  // Refused links and the box in the footnote are passed over without a message.
  EXPECT_THAT(doc.Problems(), testing::IsEmpty());
}

TEST(Vml, AWatermarkInAHeaderJoinsItsLayer) {
  const auto doc = Import(
      Package(P("") + R"(<w:sectPr><w:headerReference w:type="default" r:id="header"/></w:sectPr>)")
          .Part("header", P(Pict(R"(
      <v:shapetype id="_x0000_t136" coordsize="21600,21600" o:spt="136" adj="10800"
          path="m@7,l@8,m@5,21600l@6,21600e"><v:path textpathok="t" o:connecttype="custom"/>
        <v:textpath on="t" fitshape="t"/></v:shapetype>
      <v:shape id="PowerPlusWaterMarkObject" o:spid="_x0000_s2049" type="#_x0000_t136"
          style="position:absolute;margin-left:0;margin-top:0;width:412.4pt;height:247.45pt;rotation:315;z-index:-251657216;mso-position-horizontal:center;mso-position-horizontal-relative:margin;mso-position-vertical:center;mso-position-vertical-relative:margin"
          o:allowincell="f" fillcolor="silver" stroked="f">
        <v:fill opacity=".5"/>
        <v:textpath style="font-family:&quot;Calibri&quot;;font-size:1pt" string="DRAFT"/>
      </v:shape>)"))));

  EXPECT_EQ(doc.Text(StoryKind::HeaderFooter), "{8}¶");
  EXPECT_EQ(doc.Json("/shapes/0/layer"), "1");
  // The number is taken from o:spid, as the id of the shape is a plain name.
  EXPECT_EQ(doc.Json("/shapes/0/id"), "2049");
  EXPECT_EQ(doc.Json("/shapes/0/properties/textPath/text"), R"("DRAFT")");
  EXPECT_EQ(doc.Json("/shapes/0/properties/textPath/font"), R"("Calibri")");
  // 315 degrees are stored in 60000ths: 315 * 60000 = 18900000.
  EXPECT_EQ(doc.Json("/shapes/0/properties/rotation"), "18900000");
  EXPECT_EQ(doc.Json("/shapes/0/properties/outline"), R"({"fill":{"type":0}})");
  EXPECT_EQ(doc.Json("/shapes/0/properties/fill/color/transforms/0/value"), "0.5");
  // A negative z-index puts the shape behind the text.
  EXPECT_EQ(doc.Json("/shapes/0/layout/behindText"), "1");
  EXPECT_EQ(doc.Json("/shapes/0/layout/horizontalAlignment"), "2");
  // An alignment replaces a position, so the margin-left of 0 in the style leaves no value.
  EXPECT_EQ(doc.Json("/shapes/0/layout/horizontalPosition"), "");
}

// The rule stands in the text although its style has no size across: the width of 0 is no reason
// to drop it. Its height of 1.5pt gives 30.
TEST(Vml, AHorizontalRuleIsAnInlineShapeWithItsRecord) {
  const auto doc = Import(Package(P(Pict(
      R"(<v:rect id="_x0000_i1025" style="width:0;height:1.5pt" o:hralign="center" o:hrstd="t"
             o:hr="t" fillcolor="#a0a0a0" stroked="f"/>)"))));

  EXPECT_EQ(doc.MainText(), "{1}¶");
  EXPECT_EQ(doc.Json("/shapes/0/layout/height"), "30");
  EXPECT_EQ(doc.Json("/shapes/0/layout/ruleAlignment"), "1");
  EXPECT_EQ(doc.Json("/shapes/0/ruleInfo"), R"({"horizontal":true,"standard":true})");
}

// No file declares v9, so that choice is skipped and the text of the fallback appears in its
// place.
TEST(Vml, IsChosenOverItsFallbackWhereItsNamespaceIsUnderstood) {
  const auto choose = [](std::string_view prefix) {
    return Import(WithImage(
        P(R"(<w:r><mc:AlternateContent><mc:Choice Requires=")" + std::string(prefix) +
          R"("><w:object><v:shape id="a" style="width:1pt;height:1pt"><v:imagedata r:id="image"/>
           </v:shape></w:object></mc:Choice><mc:Fallback><w:t>old</w:t></mc:Fallback>
           </mc:AlternateContent></w:r>)")));
  };
  EXPECT_EQ(choose("v").MainText(), "{8}¶");
  EXPECT_EQ(choose("v9").MainText(), "old¶");
}

// The rectangles are written as 100 and then 7 and come out sorted, 7 before 100. The wps shape is
// written first and has a relativeHeight of only 1, yet it follows both.
TEST(Vml, ShapesComeFirstInTheirLayerInTheirOwnOrder) {
  const auto rect = [](int64_t zIndex) {
    return Pict(R"(<v:rect style="position:absolute;width:1pt;height:1pt;z-index:)" +
                std::to_string(zIndex) + R"("/>)");
  };
  const auto doc =
      Import(Package(P(Anchored(Wsp(1), {.attributes = R"(relativeHeight="1" behindDoc="1")",
                                         .children = "<wp:wrapNone/>"}) +
                       rect(251658240 + 100 * 1024) + rect(251658240 + 7 * 1024))));
  EXPECT_EQ(doc.Json("/shapes/0/layout/zOrder"), "7");
  EXPECT_EQ(doc.Json("/shapes/1/layout/zOrder"), "100");
  EXPECT_EQ(doc.Json("/shapes/2/vmlType"), "");
}

TEST(Vml, ShapesInARowOfOneKindShareOneCopyOfTheirGeometry) {
  const auto doc = Import(Package(P(Pict(R"(<v:rect style="width:1pt;height:1pt"/>)") +
                                    Pict(R"(<v:rect style="width:1pt;height:1pt"/>)") +
                                    Pict(R"(<v:oval style="width:2pt;height:1pt"/>)"))));
  // std::tie binds references, so the sharing is asked of the documents' own objects and not of
  // copies.
  const auto& [first, second, third] = std::tie(
      ShapeAt(doc, 0).properties(), ShapeAt(doc, 1).properties(), ShapeAt(doc, 2).properties());
  EXPECT_TRUE(second.geometry.IsSharedWith(first.geometry));
  EXPECT_FALSE(third.geometry.IsSharedWith(second.geometry));
  EXPECT_NE(doc.Json("/shapes/2/properties/geometry"), doc.Json("/shapes/1/properties/geometry"));
  // Sharing the geometry does not tie the sizes together: 1pt gives 20 and 2pt gives 40.
  EXPECT_EQ(doc.Json("/shapes/1/layout/width"), "20");
  EXPECT_EQ(doc.Json("/shapes/2/layout/width"), "40");
}

// The two shape types refer to each other, so looking up a type has to stop at a loop; the shape
// takes 3 from the type it names. What follows shows that numbers too large are clamped, that text
// without a value leaves no member, and that a missing image or an unknown control adds nothing.
TEST(Vml, BadValuesSaturateOrAreAbsent) {
  const auto doc =
      Import(Package(P(Pict(R"(
      <v:shapetype id="A" type="#B" o:spt="3"/><v:shapetype id="B" type="#A" o:spt="4"/>
      <v:shape id="big" type="#A" o:spid="_x0000_s99999999999"
          style="position:absolute;z-index:99999999999;width:1e308pt;height:1e999pt;mso-left-percent:3000000000;margin-left:;rotation:1e10"
          o:gfxdata="UEsD!!BBQ=">
        <v:imagedata r:id="missing"/>
      </v:shape>
      <v:shape style="position:absolute" path="m@0,l@1,21600xe" coordsize="0,-3"/>)") +
                       Pict(R"(<w:control r:id="x" w:name="Lost" w:shapeid="nowhere"/>)"))));

  // The layer puts the shape of no z-index first.
  EXPECT_EQ(doc.Json("/shapes/1/id"), "4294967295");
  EXPECT_EQ(doc.Json("/shapes/1/vmlType"), "3");
  // The z-index is first clamped to 2147483647; less 251658240 and divided by 1024 that is
  // 1851391.
  EXPECT_EQ(doc.Json("/shapes/1/layout/zOrder"), "1851391");
  // 1e308 is still a double and is clamped to the largest integer. 1e999 is beyond the range of a
  // double and counts as no number, so the height is 0.
  EXPECT_EQ(doc.Json("/shapes/1/layout/width"), "2147483647");
  EXPECT_EQ(doc.Json("/shapes/1/layout/height"), "0");
  EXPECT_EQ(doc.Json("/shapes/1/layout/horizontalPercent"), "-10001");
  EXPECT_EQ(doc.Json("/shapes/1/layout/horizontalPosition"), "");
  EXPECT_EQ(doc.Json("/shapes/1/properties/rotation"), "2147483647");
  // Without the two exclamation marks eight characters remain, one of them padding, which decode
  // to 5 bytes.
  EXPECT_EQ(doc.Json("/shapes/1/gfxData/size"), "5");  // what is no Base64 is passed over
  EXPECT_EQ(doc.Json("/media/0/size"), "");
  EXPECT_EQ(doc.Json("/shapes/0/properties/geometry"), R"({"preset":231})");
  // The path that could not be turned into a geometry of its own is kept as a string.
  EXPECT_EQ(doc.Json("/keptStrings"), R"(["m@0,l@1,21600xe"])");
  EXPECT_EQ(doc.Json("/shapes/2"), "");
}

TEST(Vml, TheProductsOwnValuesOfAShapeReachItsLayoutRecordAndText) {
  Package package(P(Pict(R"(
      <v:shape id="box" o:spid="_x0000_s1025" style="position:absolute;width:10pt;height:10pt">
        <v:textbox style="layout-flow:vertical"><w:txbxContent><w:p/></w:txbxContent></v:textbox>
      </v:shape>)")));
  // The custom data finds its shape by the same id that the shape has as o:spid. The numbers are
  // sparse: idx 2 is absent.
  AddCustomData(package, R"(<o:shape id="_x0000_s1025" dir="V_L2R_U2D_T"><o:numbers>
      <o:number idx="0" val="7"/><o:number idx="1" val="2"/><o:number idx="3" val="9"/>
      </o:numbers></o:shape>)",
                Package::kMainPart);

  // The same package is read twice, and only the marking as the product's own makes the custom
  // data count.
  EXPECT_EQ(Import(package).Json("/shapes/0/layout/productValue"), "");  // not the product's
  const auto doc = Import(AsOwnProduct(package));
  EXPECT_EQ(doc.Json("/shapes/0/layout/productValue"), "7");
  EXPECT_EQ(doc.Json("/shapes/0/properties/textFrame/productFlag"), "true");
  // The 9 of idx 3 lands in the middle; the places without a number are kept as null so that the
  // position stays meaningful.
  EXPECT_EQ(doc.Json("/shapes/0/ruleInfo/customValues"), "[null,9,null]");
  EXPECT_EQ(doc.Json("/shapes/0/hostProperties/textFlow"), "9");
}

TEST(Vml, AGroupPlacesItsChildrenInItsOwnSpace) {
  const auto doc = Import(WithImage(P(Pict(R"(
      <v:group style="position:absolute;width:100pt;height:50pt" coordorigin="10,20" coordsize="200,100">
        <v:oval style="position:absolute;left:10;top:20;width:100;height:50" fillcolor="red"
                strokecolor="blue" strokeweight="2pt"><v:stroke dashstyle="dash"/>
          <v:shadow on="t" color="black" offset="3pt,4pt"/></v:oval>
        <v:shape style="position:absolute;left:110;top:20;width:100;height:50" alt="photo">
          <v:imagedata r:id="image" grayscale="t" cropleft="6554f"/><o:lock aspectratio="t"/></v:shape>
      </v:group>)"))));

  EXPECT_EQ(doc.Json("/shapes/0/kind"), R"("group")");
  EXPECT_EQ(doc.Json("/shapes/0/properties/size"), R"({"width":1270000.0,"height":635000.0})");
  // Children stay in the units of the group: 200 units span 100pt, so one unit is half a point,
  // and the offset of 10 and 20 is stored as written and not converted.
  EXPECT_EQ(doc.Json("/shapes/0/properties/childOffset"), R"({"x":10.0,"y":20.0})");
  EXPECT_EQ(doc.Json("/shapes/0/properties/childExtents"), R"({"width":200.0,"height":100.0})");
  EXPECT_EQ(doc.Json("/shapes/0/children/0/vmlType"), "3");
  EXPECT_EQ(doc.Json("/shapes/0/children/0/properties/offset"), R"({"x":10.0,"y":20.0})");
  EXPECT_EQ(doc.Json("/shapes/0/children/0/properties/fill/color/rgb"), R"("FF0000")");
  // Unlike offsets, the stroke and the shadow have lengths of their own unit: 2pt gives 25400 EMU.
  // The shadow's offset of 3pt and 4pt has a distance of 5pt, which is 63500.
  EXPECT_EQ(doc.Json("/shapes/0/children/0/properties/outline/width"), "25400.0");
  EXPECT_EQ(doc.Json("/shapes/0/children/0/properties/effects/outerShadow/distance"), "63500.0");
  // The fraction "6554f" counts in 65536ths, and 6554 / 65536 is 0.100006103515625.
  EXPECT_EQ(doc.Json("/shapes/0/children/1/properties/description"), R"("photo")");
  EXPECT_EQ(doc.Json("/shapes/0/children/1/properties/picture/sourceRectangle/left"),
            "0.100006103515625");
  EXPECT_EQ(doc.Json("/shapes/0/children/1/properties/picture/blip"),
            R"({"media":0,"effects":[{"id":18}]})");  // grayscale
  EXPECT_EQ(doc.Json("/shapes/0/children/1/properties/locks"), R"({"noChangeAspect":true})");
}

// A line has no width or height in its style. They are the differences of its ends, 100pt and
// 50pt, and the upper left end at 10pt gives the position of 200.
TEST(Vml, ALineIsMeasuredBetweenItsEnds) {
  const auto doc = Import(Package(P(
      Pict(R"(<v:line style="position:absolute;z-index:1" from="10pt,10pt" to="110pt,60pt"/>)"))));

  EXPECT_EQ(doc.Json("/shapes/0/layout/width"), "2000");
  EXPECT_EQ(doc.Json("/shapes/0/layout/height"), "1000");
  EXPECT_EQ(doc.Json("/shapes/0/layout/horizontalPosition"), "200");
  EXPECT_EQ(doc.Json("/shapes/0/layout/verticalPosition"), "200");
  EXPECT_EQ(doc.Json("/shapes/0/vmlType"), "20");
}

// The object becomes a field: the instruction is built from Type and ProgID, and the picture is
// the result between {20} and {21}. ShapeID ties the o:OLEObject to the shape before it.
TEST(Vml, AnEmbeddedObjectStandsInAnEmbedField) {
  const std::string object = R"(<w:r><w:object>)" + std::string(kPictureType) + R"(
      <v:shape id="_x0000_i1025" type="#_x0000_t75" style="width:10pt;height:10pt" o:ole="">
        <v:imagedata r:id="image" o:title=""/></v:shape>
      <o:OLEObject Type="Embed" ProgID="Word.Picture.8" ShapeID="_x0000_i1025" DrawAspect="Content"
          ObjectID="_1" r:id="object"/></w:object></w:r>)";
  const Package package = WithImage(P(object))
                              .File("word/embeddings/a.bin", "bin",
                                    "application/vnd.openxmlformats-officedocument.oleObject")
                              .Link("object", "oleObject", "embeddings/a.bin");

  const auto doc = ImportWithGaps(package);
  EXPECT_EQ(doc.MainText(), "{19} EMBED Word.Picture.8 {20}{1}{21}¶");
  EXPECT_EQ(doc.Json("/fields/0/name"), R"("EMBED")");

  // In insert mode the field is left out and the picture alone goes into the text.
  Imported pasted;
  EXPECT_EQ(pasted.TryImport(package, {.mode = mode::kInsert, .position = 0}), S_OK);
  EXPECT_EQ(pasted.MainText(), "{1}¶");
}

// Contrast is gain - 1 below 1 and 1 - 1 / gain above it: 19661 / 65536 - 1 is about -0.7, and a
// gain of 2 gives 0.5. Brightness is twice the black level, held within its range, so -1 stays at
// -1 and does not become -2. A colour key comes before the grayscale effect, and values that
// cannot be read leave no effect at all.
TEST(Vml, APicturesGainBlackLevelAndChromaKeyBecomeItsEffects) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      // The washout of a watermark.
      {R"(gain="19661f" blacklevel="22938f")",
       R"([{"id":21,"brightness":0.70001220703125,"contrast":-0.6999969482421875}])"},
      {R"(gain="2")", R"([{"id":21,"brightness":0.0,"contrast":0.5}])"},
      {R"(blacklevel="-1")", R"([{"id":21,"brightness":-1.0,"contrast":0.0}])"},
      {R"(chromakey="white" grayscale="t")",
       R"([{"id":11,"from":{"rgb":"FFFFFF"},)"
       R"("to":{"rgb":"FFFFFF","transforms":[{"operation":0,"value":0.0}]},"useAlpha":true},)"
       R"({"id":18}])"},
      {R"(chromakey="nonsense" gain="x")", ""}};
  for (const auto& [attributes, expected] : cases) {
    const auto doc = Import(WithImage(P(Pict(
        std::string(kPictureType) +
        R"(<v:shape id="p" type="#_x0000_t75" style="width:72pt;height:36pt"><v:imagedata r:id="image" )" +
        std::string(attributes) + "/></v:shape>"))));
    EXPECT_EQ(doc.Json("/shapes/0/properties/picture/blip/effects"), expected) << attributes;
  }
}

// A pattern normally comes with a picture. Without it a preset pattern stands in, with fillcolor
// in front and color2 behind.
TEST(Vml, APatternWithoutItsPictureMixesItsTwoColours) {
  const auto doc = Import(Package(P(Pict(
      R"(<v:rect id="r" style="width:10pt;height:10pt" fillcolor="blue">
           <v:fill type="pattern" color2="yellow" o:title="gone"/></v:rect>)"))));
  EXPECT_EQ(
      doc.Json("/shapes/0/properties/fill"),
      R"({"type":3,"pattern":12,"color":{"rgb":"0000FF"},"backgroundColor":{"rgb":"FFFF00"}})");
}

TEST(Vml, AShapeIsNamedByItsId) {
  const auto doc = Import(
      Package(P(Pict(R"(<v:group id="Group 3" style="width:20pt;height:20pt" coordsize="20,20">
                <v:rect id="Rectangle 4" style="width:10pt;height:10pt"/><v:oval/></v:group>)"))));
  EXPECT_EQ(doc.Json("/shapes/0/name"), R"("Group 3")");
  EXPECT_EQ(doc.Json("/shapes/0/children/0/name"), R"("Rectangle 4")");
  // The oval has no id, and no name is made up for it.
  EXPECT_EQ(doc.Json("/shapes/0/children/1/name"), "");
}

// The numbers 1025 to 1028 are kept from o:spid or, where that is absent, from the id. The oval,
// the plain rectangle, the second 1025 and the wps shape then count on from 1029 in document
// order, so a new number does not collide with one in the file.
TEST(Vml, AShapeKeepsTheIdOfTheDocumentAndANewIdTakesNoneOfThem) {
  const auto rect = [](std::string_view spid) {
    return Pict(R"(<v:rect o:spid="_x0000_s)" + std::string(spid) +
                R"(" style="position:absolute;width:1pt;height:1pt"/>)");
  };
  const auto doc = Import(
      Package(P(rect("1025") + rect("1026") +
                Pict(R"(<v:group id="_x0000_s1027" style="width:2pt;height:2pt" coordsize="2,2">
                <v:rect id="_x0000_s1028" style="width:1pt;height:1pt"/><v:oval/></v:group>)") +
                Pict(R"(<v:rect style="position:absolute;width:1pt;height:1pt"/>)") + rect("1025") +
                Inline(Wsp(1)))));

  std::vector<std::string> ids;
  // Children are listed straight after their group, which makes the ids follow the order of the
  // file.
  for (const std::string path : {"/shapes/0", "/shapes/1", "/shapes/2", "/shapes/2/children/0",
                                 "/shapes/2/children/1", "/shapes/3", "/shapes/4", "/shapes/5"}) {
    ids.push_back(doc.Json(path + "/id"));
  }
  // The oval and the shapes without an id of their own, or with one already taken, get new ones.
  EXPECT_THAT(ids,
              testing::ElementsAre("1025", "1026", "1027", "1028", "1029", "1030", "1031", "1032"));
}

// Page and rectangle have the same fill markup. The w:color of the page replaces the blue of its
// own fill, and the rectangle must stay blue, so a fill held in common may not be changed in
// place.
TEST(Vml, AShapeThatLooksLikeThePageKeepsItsLookWhenThePageTakesItsColour) {
  const std::string fill = R"(fillcolor="blue"><v:fill type="pattern" color2="yellow"/>)";
  const auto doc = Import(Package().File(
      Package::kMainPart, Root("w:document", R"(<w:background w:color="00FF00"><v:background )" +
                                                 fill + "</v:background></w:background><w:body>" +
                                                 P(Pict(R"(<v:rect style="width:1pt;height:1pt" )" +
                                                        fill + "</v:rect>")) +
                                                 "</w:body>")));
  EXPECT_EQ(doc.Json("/background/fill/color"), R"({"rgb":"00FF00"})");
  EXPECT_EQ(doc.Json("/shapes/0/properties/fill/color"), R"({"rgb":"0000FF"})");
}

// The background stands beside w:body, so the main part is written out whole here. The pattern
// survives with both colours, as w:color agrees with fillcolor.
TEST(Vml, APatternFillsThePageBackground) {
  const auto doc = Import(Package().File(
      Package::kMainPart,
      Root("w:document",
           R"(<w:background w:color="0000FF"><v:background id="_x0000_s1025" o:bwmode="white"
                fillcolor="blue"><v:fill type="pattern" color2="yellow"/></v:background>
              </w:background><w:body><w:p/></w:body>)")));
  EXPECT_EQ(
      doc.Json("/background/fill"),
      R"({"type":3,"pattern":12,"color":{"rgb":"0000FF"},"backgroundColor":{"rgb":"FFFF00"}})");
}

}  // namespace
}  // namespace inlet::test
