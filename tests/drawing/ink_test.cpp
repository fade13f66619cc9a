/*
 * Checks how the ink behind a content part is read and how a capture carries line style between
 * ink and drawn shapes. The helpers build brush and trace markup, and WithInk ties it to a body
 * through the relationship id that ContentPart names. Each test imports such a package and
 * compares the JSON of the shapes. The capture tests then import a second package into the open
 * document in content-only mode, with a pointer to the shape that is to take the style.
 */
#include "support/drawings.h"

namespace inlet::test {
namespace {

constexpr const char* kInkPart = "word/ink/ink1.xml";

std::string Brush(std::string_view id, std::string_view properties) {
  return R"(<inkml:brush xml:id=")" + std::string(id) + R"(">)" + std::string(properties) +
         "</inkml:brush>";
}

// Without units the attribute is left out rather than written empty. The tail closes whichever
// value comes last, so the quotes balance in both cases.
std::string Property(std::string_view name, std::string_view value, std::string_view units = "") {
  return R"(<inkml:brushProperty name=")" + std::string(name) + R"(" value=")" +
         std::string(value) + (units.empty() ? "" : R"(" units=")" + std::string(units)) + R"("/>)";
}

std::string InkML(std::string_view content) { return Root("inkml:ink", content); }

std::string ContentPart(std::string_view id = "ink") {
  return Anchored(R"(<w14:contentPart r:id=")" + std::string(id) + R"("/>)");
}

// The link target is relative to the word folder, so ink/ink1.xml reaches the part stored under
// kInkPart. The two paths must change together.
Package WithInk(std::string_view body, std::string_view ink) {
  return Package(body).File(kInkPart, ink).Link("ink", "customXml", "ink/ink1.xml");
}

TEST(Ink, KeepsItsBrushesAndCountsThePointsOfItsTraces) {
  const auto doc = Import(WithInk(
      P(ContentPart()),
      InkML(
          "<inkml:definitions><inkml:context xml:id=\"ctx0\"/>" +
          Brush("br0", Property("width", "0.1", "cm") + Property("height", "0.2", "cm") +
                           Property("color", "#FF8000") + Property("transparency", "55")) +
          Brush("br1", Property("width", "-1", "mm") + Property("height", "nan", "in") +
                           Property("color", "#12") + Property("transparency", "900")) +
          R"(</inkml:definitions><inkml:trace contextRef="#ctx0" brushRef="#br0">10 0, 12 4, 15 9</inkml:trace>
            <inkml:traceGroup><inkml:trace brushRef="#nowhere">1 1</inkml:trace><inkml:trace/></inkml:traceGroup>)")));

  // Transparency is turned round into alpha: 255 - 55 = 200. In br1 a negative width and a height
  // of nan become null, the short colour gives black, and 900 ends at alpha 0 instead of going
  // below it. The units stay even where their number is dropped.
  EXPECT_EQ(
      doc.Json("/shapes/0/ink/brushes"),
      R"([{"key":"br0","color":"ff8000","alpha":200,"width":0.1,"height":0.2,"widthUnit":"cm","heightUnit":"cm"},)"
      R"({"key":"br1","color":"000000","alpha":0,"width":null,"height":null,"widthUnit":"mm","heightUnit":"in"}])");
  // A trace keeps the name it refers to even if no brush has it, and a trace with neither
  // reference nor text still counts, with 0 points. Traces inside a group land in the same flat
  // list.
  EXPECT_EQ(
      doc.Json("/shapes/0/ink/traces"),
      R"([{"brush":"br0","points":3},{"brush":"nowhere","points":1},{"brush":"","points":0}])");
}

TEST(Ink, CountsTheMillionPointsOfATrace) {
  // The first point is already in the string, so the loop adds 999,999 more.
  std::string points = "0 0";
  for (int i = 1; i < 1'000'000; ++i) points += ", 1 1";
  const auto doc =
      Import(WithInk(P(ContentPart()), InkML("<inkml:trace>" + points + "</inkml:trace>")));
  EXPECT_EQ(doc.Json("/shapes/0/ink/traces/0/points"), "1000000");
}

TEST(Ink, WhosePartCannotBeReadIsEmpty) {
  const std::string empty = R"({"brushes":[],"traces":[]})";
  // In turn: an id without a relationship, a part with another root element, a target outside the
  // package, and a link to a part that the package does not hold.
  const Package cases[] = {
      WithInk(P(ContentPart("gone")), InkML("<inkml:trace>1 2</inkml:trace>")),
      WithInk(P(ContentPart()), Root("w:document", "<inkml:trace>1 2</inkml:trace>")),
      Package(P(ContentPart())).Link("ink", "customXml", "http://example.com/ink.xml"),
      Package(P(ContentPart())).Link("ink", "customXml", "ink/ink1.xml")};
  for (const Package& package : cases) EXPECT_EQ(Import(package).Json("/shapes/0/ink"), empty);
  // Nothing of a cut part is kept, not even the brushes before the cut.
  const std::string cut = InkML(Brush("b", "") + "<inkml:trace>1 2</inkml:trace>");
  const auto damaged = ImportWithGaps(WithInk(P(ContentPart()), cut.substr(0, cut.size() - 4)));
  EXPECT_EQ(damaged.Json("/shapes/0/ink"), empty);
  EXPECT_EQ(damaged.Problems(), "word/ink/ink1.xml:1: the XML is cut off");
  // Without an id the shape is placed, but gets no ink.
  const auto withoutId = ImportWithGaps(Package(P(ContentPart(""))));
  EXPECT_EQ(withoutId.Json("/shapes/0/layer"), "0");
  EXPECT_EQ(withoutId.Json("/shapes/0/ink"), "");
}

TEST(Ink, CapturedRestylesTheTargetWithItsOneBrush) {
  const std::string line =
      R"(<a:ln w="9525" cmpd="dbl"><a:prstDash val="dash"/><a:round/><a:headEnd type="oval"/></a:ln>)";
  // Shape 0 has a double, dashed line with an arrow end; shape 1 is an ink with two brushes. The
  // captures below work on this one document, so each starts from what the one before left.
  auto doc = Import(
      WithInk(P(Anchored(Wsp(2, line)) + ContentPart()),
              InkML(Brush("flat", Property("width", "0", "mm") + Property("height", "1", "mm")) +
                    Brush("tall", Property("width", "1", "mm") + Property("height", "3", "mm")))));
  // The trace refers to brush b, so the markup passed in has to define that key.
  const auto capture = [&](size_t target, const std::string& brushes) {
    NTxCaptureObject object{.shapeTarget = &ShapeAt(doc, target)};
    doc.Import(WithInk(P(ContentPart()),
                       InkML(brushes + R"(<inkml:trace brushRef="#b">0 0</inkml:trace>)")),
               {.mode = mode::kContentOnly, .capture = &object});
  };
  const std::string brush = Brush("b", Property("width", "2", "pt") + Property("color", "#FF8000"));
  const std::string before = doc.Json("/shapes");

  // With two brushes there is no single style to take, even though no trace uses c, and neither
  // kind of target changes.
  capture(0, brush + Brush("c", ""));
  capture(1, brush + Brush("c", ""));
  EXPECT_EQ(doc.Json("/shapes"), before);

  // The outline is replaced, not merged: 2 pt at 12700 EMU each is 25400, and the dash, the join
  // and the arrow end are gone.
  capture(0, brush);
  EXPECT_EQ(doc.Json("/shapes/0/properties/outline"),
            R"({"width":25400.0,"fill":{"type":2,"color":{"rgb":"FF8000"}}})");
  // A brush of width 0 has no aspect to keep, and keeps its height.
  capture(1, brush);
  // The tall brush was 1 by 3 mm, so a width of 2 pt gives it a height of 6 pt. The flat one stays
  // 1 mm high, which is 72 / 25.4 = 2.8346 in the new unit.
  EXPECT_EQ(doc.Json("/shapes/1/ink/brushes"),
            R"([{"key":"flat","color":"ff8000","alpha":255,"width":2.0,"height":2.834645669291339,)"
            R"("widthUnit":"pt","heightUnit":"pt"},{"key":"tall","color":"ff8000","alpha":255,)"
            R"("width":2.0,"height":6.0,"widthUnit":"pt","heightUnit":"pt"}])");

  // Transparency 51 leaves an alpha of 204, and 204 / 255 is the 0.8 of the transform.
  capture(0, Brush("b", Property("color", "#0000FF") + Property("transparency", "51")));
  // The outline keeps its width when the brush has none.
  EXPECT_EQ(doc.Json("/shapes/0/properties/outline"),
            R"({"width":25400.0,"fill":{"type":2,"color":{"rgb":"0000FF","transforms":[)"
            R"({"operation":0,"value":0.8}]}}})");
}

TEST(Ink, CapturedTakesTheLineOfAShapeOrOfItsStyleIntoItsBrushes) {
  const std::string theme = Root("a:theme", R"(<a:themeElements><a:clrScheme name="c"/>
      <a:fontScheme name="f"><a:majorFont/><a:minorFont/></a:fontScheme><a:fmtScheme name="s">
      <a:fillStyleLst/><a:lnStyleLst><a:ln w="38100"><a:solidFill><a:srgbClr val="0000FF"/></a:solidFill>
      </a:ln></a:lnStyleLst><a:effectStyleLst/><a:bgFillStyleLst/></a:fmtScheme></a:themeElements>)");
  // The theme is in the target's package and not in the captured one, so a style reference of the
  // captured shape is resolved in the document that receives it. Its only line is 38100 EMU, or 3
  // pt; index 7 finds none.
  const Package target =
      WithInk(P(ContentPart()),
              InkML(Brush("b", Property("width", "1", "mm") + Property("height", "2", "mm") +
                                   Property("transparency", "55"))))
          .File("word/theme/theme1.xml", theme)
          .Link("theme", "theme", "theme/theme1.xml");
  const auto capture = [&](std::string_view line, std::string_view reference) {
    auto doc = Import(target);
    NTxCaptureObject object{.shapeTarget = &ShapeAt(doc, 0)};
    doc.Import(Package(P(Anchored(Wsp(2, line,
                                      "<wps:style>" + std::string(reference) +
                                          "<a:fillRef idx=\"0\"/><a:effectRef idx=\"0\"/>"
                                          "<a:fontRef idx=\"minor\"/></wps:style>")))),
               {.mode = mode::kContentOnly, .capture = &object});
    return doc.Json("/shapes/0/ink/brushes/0");
  };

  // The shape's own line of 2 pt wins over the 3 pt of its reference, and the brush of 1 by 2 mm
  // keeps its aspect as 2 by 4 pt.
  EXPECT_EQ(
      capture(R"(<a:ln w="25400">)" + SolidFill("00FF00") + "</a:ln>", R"(<a:lnRef idx="1"/>)"),
      R"({"key":"b","color":"00ff00","alpha":255,"width":2.0,"height":4.0,"widthUnit":"pt","heightUnit":"pt"})");
  // The theme's line gives the width, the reference the colour.
  EXPECT_EQ(
      capture(
          "",
          R"(<a:lnRef idx="1"><a:srgbClr val="FF0000"><a:alpha val="50000"/></a:srgbClr></a:lnRef>)"),
      R"({"key":"b","color":"ff0000","alpha":127,"width":3.0,"height":6.0,"widthUnit":"pt","heightUnit":"pt"})");
  // The reference has no colour here, so the theme's blue is used. In the case before, its red
  // came first, and its alpha of 50 percent, 127.5 of 255, was cut to 127.
  EXPECT_EQ(
      capture("", R"(<a:lnRef idx="1"/>)"),
      R"({"key":"b","color":"0000ff","alpha":255,"width":3.0,"height":6.0,"widthUnit":"pt","heightUnit":"pt"})");
  // Without a line anywhere the brush stays as it is.
  EXPECT_EQ(
      capture("", R"(<a:lnRef idx="7"/>)"),
      R"({"key":"b","color":"000000","alpha":200,"width":1.0,"height":2.0,"widthUnit":"mm","heightUnit":"mm"})");
}

}  // namespace
}  // namespace inlet::test
