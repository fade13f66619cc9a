/*
 * Checks how tab stops from the document defaults, a paragraph style, a list level and the
 * paragraph itself are merged into one sorted table. The helpers build the XML, and the tests read
 * the result back as JSON or as the raw table.
 */
#include <cstring>

#include "platform/host/properties/paragraph.h"
#include "support/import.h"

namespace inlet::test {
namespace {

std::string Tab(int position, const std::string& kind = "left",
                const std::string& leader = "none") {
  return R"(<w:tab w:val=")" + kind + R"(" w:leader=")" + leader + R"(" w:pos=")" +
         std::to_string(position) + R"("/>)";
}

std::string Tabs(const std::string& stops) { return "<w:tabs>" + stops + "</w:tabs>"; }

std::string TabsOf(const Imported& doc, int paragraph) {
  return doc.Json("/stories/0/paragraphs/" + std::to_string(paragraph) + "/properties/tabs");
}

// The defaults give a stop at 1440 and style T adds 720 and 2160, so a paragraph in T starts from
// three stops.
const std::string kStyles =
    "<w:docDefaults><w:pPrDefault><w:pPr>" + Tabs(Tab(1440)) +
    "</w:pPr></w:pPrDefault></w:docDefaults>" +
    R"(<w:style w:type="paragraph" w:styleId="T"><w:name w:val="T"/><w:pPr>)" +
    Tabs(Tab(720) + Tab(2160)) + "</w:pPr></w:style>";

constexpr const char* kStyled = R"(<w:pStyle w:val="T"/>)";

TEST(TabStops, AreSortedAndTheLaterOfTwoWins) {
  // Of the two stops at 30 the later, decimal one stays. The clear at 40 meets no stop and leaves
  // no entry. A num stop counts as left aligned. Leaders are stored as character codes: 183 is the
  // middle dot, 95 the underscore.
  const auto doc =
      Import(P("", Tabs(Tab(30, "bar") + Tab(-10, "center", "middleDot") +
                        Tab(30, "decimal", "heavy") + Tab(20, "num") + Tab(40, "clear"))));
  EXPECT_EQ(TabsOf(doc, 0),
            R"([{"position":-10,"alignment":1,"leader":183},{"position":20,"alignment":0},)"
            R"({"position":30,"alignment":3,"leader":95}])");
}

TEST(TabStops, OfAParagraphLieOverThoseOfItsStyleAndTheDefaults) {
  const auto doc =
      Import(Package(P("", kStyled + Tabs(Tab(720, "clear") + Tab(1440, "right", "dot"))) +
                     P("", kStyled) + P(""))
                 .Part("styles", kStyles));
  // The clear removes the style's 720 and the right stop replaces the default's 1440, which leaves
  // 1440 and 2160.
  TabTable expected{.count = 2, .positions = {1440, 2160}};
  expected.stops[0] = {TabAlignment::Right, 1, 1, u'.'};
  expected.stops[1] = {TabAlignment::Left, 0, 1, 0};
  const TabTable* table = doc.ParagraphBag(0).Get(paragraph::kTabs);
  ASSERT_TRUE(table);
  // The comparison covers the whole table, so slots beyond the count must be zero as well.
  EXPECT_EQ(std::memcmp(table, &expected, sizeof expected), 0) << TabsOf(doc, 0);

  EXPECT_EQ(TabsOf(doc, 1), R"([{"position":720,"alignment":0},{"position":1440,"alignment":0},)"
                            R"({"position":2160,"alignment":0}])");
  EXPECT_EQ(TabsOf(doc, 2), "");
}

TEST(TabStops, OfAListLevelLieBetweenTheStylesAndTheParagraphs) {
  const std::string listed = R"(<w:numPr><w:numId w:val="1"/></w:numPr>)";
  const auto doc = Import(
      Package(P("", kStyled + listed + Tabs(Tab(2160, "bar"))))
          .Part("styles", kStyles)
          .Part(
              "numbering",
              R"(<w:abstractNum w:abstractNumId="0"><w:lvl w:ilvl="0"><w:pPr>)" +
                  Tabs(Tab(720, "center") + Tab(2160, "center")) +
                  R"(</w:pPr></w:lvl></w:abstractNum><w:num w:numId="1"><w:abstractNumId w:val="0"/></w:num>)"));
  // The level's center stop replaces the style's at 720. At 2160 style, level and paragraph all
  // have one, and the paragraph's bar stop, alignment 4, wins.
  EXPECT_EQ(TabsOf(doc, 0), R"([{"position":720,"alignment":1},{"position":1440,"alignment":0},)"
                            R"({"position":2160,"alignment":4}])");
}

TEST(TabStops, BeyondTheTablesCapacityAreDropped) {
  std::string stops;
  // The stops come in descending order, so the cut has to follow the sorting. Keeping the first 64
  // as read would leave 37 to 100 and end at 100 instead of 64.
  for (int position = 100; position > 0; --position) stops += Tab(position);
  const auto doc = Import(P("", Tabs(stops)));
  const TabTable& table = *doc.ParagraphBag(0).Get(paragraph::kTabs);
  EXPECT_EQ(+table.count, 64);
  EXPECT_EQ(+table.positions[63], 64);
}

}  // namespace
}  // namespace inlet::test
