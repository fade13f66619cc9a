/*
 * Imports drawings with varied frames and checks where they end up, both in their layout and in
 * the stack of shapes. The Placement tests read the layout, whose positions and distances count
 * 635 EMU as one unit. The LayerOrder tests build shapes with chosen heights and compare their
 * order by name, D followed by the drawing's id. That order depends on the import mode, and an
 * insert has to respect the shapes already in the host.
 */
#include "host/call_gate.h"
#include "support/drawings.h"

namespace inlet::test {
namespace {

using enum LayoutProperty;

// Stands for a property that the layout does not hold, which is different from one set to 0.
constexpr std::optional<int32_t> kUnset;

std::string Position(const std::string& axis, const std::string& base, const std::string& value) {
  return "<wp:position" + axis + R"( relativeFrom=")" + base + R"(">)" + value + "</wp:position" +
         axis + ">";
}

// One step of 1024 above the base becomes one unit of zOrder, so Height(9) gives 9. The trailing
// space lets callers append another attribute.
std::string Height(uint32_t steps) {
  return R"(relativeHeight=")" + std::to_string(0xF000000 + steps * 1024) + R"(" )";
}

TEST(Placement, AnchorBecomesLayoutProperties) {
  struct Case {
    Frame frame;
    std::vector<std::pair<LayoutProperty, std::optional<int32_t>>> expected;
  };
  // Lengths are divided by 635 and cut: -914400 gives -1440, 1269 gives 1 and -700 gives -1.
  // Percentages become tenths: 25000 gives 250, and 40.05% rounds to 401. With simplePos the point
  // replaces position and alignment and counts from the page. A distance on the wrap element wins
  // over the anchor's, hence 10 for 6350. A percentage of 0 is left unset, even when taken from a
  // Choice, and the Fallback is not consulted. Height 0 gives -245760, and an offset that is too
  // large stops at INT32_MAX.
  const Case cases[] = {
      {{R"(distL="114300" distR="228600")",
        Position("H", "column", "<wp:posOffset>-914400</wp:posOffset>") +
            Position("V", "page", "<wp14:pctPosVOffset>25000</wp14:pctPosVOffset>") +
            R"(<wp:wrapSquare wrapText="largest"/>)"},
       {{HorizontalPosition, -1440},
        {HorizontalRelativeTo, 2},
        {VerticalPercent, 250},
        {VerticalRelativeTo, 1},
        {VerticalPosition, kUnset},
        {VerticalAlignment, kUnset},
        {WrapType, 0},
        {WrapSide, 3},
        {DistanceLeft, 180},
        {DistanceRight, 360},
        {DistanceTop, kUnset}}},
      {{R"(simplePos="1" behindDoc="1" locked="1" allowOverlap="0" layoutInCell="1" distB="1269")",
        R"(<wp:simplePos x="1270" y="-700"/>)" +
            Position("H", "margin", "<wp:align>left</wp:align>")},
       {{HorizontalRelativeTo, 1},
        {VerticalRelativeTo, 1},
        {HorizontalPosition, 2},
        {VerticalPosition, -1},
        {HorizontalAlignment, kUnset},
        {BehindText, 1},
        {AnchorLocked, 1},
        {AllowOverlap, 0},
        {LayoutInCell, 1},
        {WrapType, 3},
        {DistanceBottom, 1}}},
      {{R"(distT="635" distB="635")", Position("H", "rightMargin", "<wp:align>right</wp:align>") +
                                          Position("V", "column", "<wp:align>left</wp:align>") +
                                          R"(<wp:wrapTopAndBottom distT="6350"/>)"},
       {{HorizontalRelativeTo, 5},
        {HorizontalAlignment, 3},
        {VerticalRelativeTo, 1},
        {VerticalAlignment, 2},
        {WrapType, 4},
        {WrapSide, kUnset},
        {DistanceTop, 10},
        {DistanceBottom, 1}}},
      {{"", R"(<mc:AlternateContent><mc:Choice Requires="wp14">)" +
                Position("H", "page", "<wp14:pctPosHOffset>0</wp14:pctPosHOffset>") +
                "</mc:Choice><mc:Fallback>" +
                Position("H", "margin", "<wp:posOffset>635</wp:posOffset>") +
                "</mc:Fallback></mc:AlternateContent>"},
       {{HorizontalRelativeTo, 1}, {HorizontalPercent, kUnset}, {HorizontalPosition, kUnset}}},
      {{"",
        R"(<wp14:sizeRelH relativeFrom="leftMargin"><wp14:pctWidth>40.05%</wp14:pctWidth></wp14:sizeRelH>
               <wp14:sizeRelV relativeFrom="page"><wp14:pctHeight>0</wp14:pctHeight></wp14:sizeRelV>)"},
       {{WidthPercent, 401},
        {WidthRelativeTo, 2},
        {HeightPercent, kUnset},
        {HeightRelativeTo, kUnset}}},
      {{R"(relativeHeight="0")",
        Position("H", "page", "<wp:posOffset>99999999999999999</wp:posOffset>")},
       {{ZOrder, -0xF000000 / 1024}, {HorizontalPosition, INT32_MAX}}}};

  for (const Case& test : cases) {
    const auto doc = Import(P(Anchored(Wsp(2), test.frame)));
    for (const auto& [property, value] : test.expected) {
      // Find returns an empty optional for an absent property, so one comparison covers both set
      // and unset values.
      EXPECT_EQ(ShapeAt(doc, 0).GetLayout()->Find(property), value)
          << "property " << static_cast<int>(property) << " of " << test.frame.children;
    }
  }
}

TEST(Placement, KeepsPolygonEffectExtentAndTheFramesOwnProperties) {
  const auto doc =
      Import(P(Anchored(Wsp(2), {R"(hidden="1")", R"(<wp:effectExtent l="1" t="2" r="3" b="-4"/>
      <wp:wrapThrough wrapText="left"><wp:wrapPolygon><wp:start x="0" y="-5"/><wp:lineTo x="21600" y="7"/>
      </wp:wrapPolygon></wp:wrapThrough>
      <wp:cNvGraphicFramePr><a:graphicFrameLocks noMove="1"/></wp:cNvGraphicFramePr>)",
                                 12700, 7})));

  EXPECT_EQ(doc.Json("/shapes/0/layout/wrapType"), "2");
  // Polygon points and effect extents are kept as written. Divided by 635, the 7 would have become
  // 0.
  EXPECT_EQ(doc.Json("/shapes/0/layout/wrapPolygon"), "[[0,-5],[21600,7]]");
  EXPECT_EQ(doc.Json("/shapes/0/layout/effectExtent"), "[1,2,3,-4]");
  EXPECT_EQ(doc.Json("/shapes/0/sourceId"), "7");
  EXPECT_EQ(doc.Json("/shapes/0/name"), R"("D7")");
  EXPECT_EQ(doc.Json("/shapes/0/properties"), R"({"hidden":true,"locks":{"noMove":true}})");
}

TEST(Placement, OnlyPictureLikeGraphicsGetTheInlineCharacter) {
  const auto doc = ImportWithGaps(Package(
      P(Inline(Wsp(2), {.extent = 1000}) + Inline("<c:chart/>") + Inline("<dgm:relIds/>"))));
  // The inline text shape gets the floating character {8} although its layout below has wrapType
  // 7, the same as an inline picture's.
  EXPECT_EQ(doc.MainText(), "{8}{1}{1}¶");
  // Here 1000 EMU are cut to 1, whereas a floating picture of that size is rounded to 2.
  EXPECT_EQ(doc.Json("/shapes/0/layout"), R"({"width":1,"height":1,"wrapSide":0,"wrapType":7})");
}

// The ids follow the document order. D4 asks to be behind the text but wraps as a square, D3 is
// behind it without such a wrap, and D1 and D5 have equal heights.
const std::string kStack =
    P(Anchored(Wsp(9), {Height(1), "<wp:wrapSquare/>", 635, 1}) + Inline(Wsp(9), {.id = 2}) +
      Anchored(Wsp(9), {Height(10) + R"(behindDoc="1")", "", 635, 3}) +
      Anchored(Wsp(9), {Height(0) + R"(behindDoc="1")", "<wp:wrapSquare/>", 635, 4}) +
      Anchored(Wsp(9), {Height(1), "", 635, 5}));

TEST(LayerOrder, IsBehindTextThenInlineThenByHeight) {
  // Only D3 goes behind the text in spite of its height of 10. D4 sorts by its height 0 in front
  // of the inline D2, and the tie of D1 and D5 keeps the document order.
  EXPECT_EQ(ShapeOrder(Import(kStack)), "D3 D2 D4 D1 D5");
}

TEST(LayerOrder, IsLeftToTheHostInAPasteUnlessItAsksWithTheShapeFlagAlone) {
  const std::pair<uint32_t, std::string> cases[] = {
      {mode::kInsert, "D1 D2 D3 D4 D5"},
      {mode::kInsert | mode::kFlaggedShapes, "D3 D2 D4 D1 D5"},
      {mode::kInsert | mode::kFlaggedShapes | mode::kNoCustomizations, "D1 D2 D3 D4 D5"},
      {mode::kManagedInsert, "D3 D2 D4 D1 D5"}};
  for (const auto& [importMode, expected] : cases) {
    // The target has no shapes of its own, so the order consists of the pasted ones alone.
    EXPECT_EQ(ShapeOrder(Import(Para("")).Insert(Package(kStack), 0, importMode)), expected)
        << importMode;
  }
}

TEST(LayerOrder, InsertedShapesStackAboveThoseOfTheHost) {
  auto doc = Import(P(Anchored(Wsp(2), {Height(9)}) + Anchored(Wsp(2), {Height(4)})));
  doc.Insert(Package(P(Anchored(Wsp(2), {Height(2)}) + Anchored(Wsp(2), {Height(1)}))), 0,
             mode::kManagedInsert);
  // The host's highest shape is at 9. The inserted heights 1 and 2 become 11 and 12, so they keep
  // their mutual order above it, and the lower one is listed first although it comes second in the
  // text.
  EXPECT_EQ(doc.Json("/shapes/2/layout/zOrder"), "11");
  EXPECT_EQ(doc.Json("/shapes/3/layout/zOrder"), "12");
}

TEST(LayerOrder, AnInsertWithoutDrawingsDoesNotVisitTheHostsShapes) {
  auto doc = Import(kStack);
  // Installed after the first import, so that only the insert is watched. The gate lets calls
  // through and fails the test when one of them is GetShapes.
  const host::CallGate gate([](std::string_view operation) {
    EXPECT_NE(operation, "GetShapes");
    return S_OK;
  });
  doc.Insert(Package(Para("text")), 0);
}

}  // namespace
}  // namespace inlet::test
