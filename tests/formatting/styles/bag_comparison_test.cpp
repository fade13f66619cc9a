/*
 * Checks ArePropertyBagsEqual on run bags, paragraph bags and bags filled by hand. The first two
 * tests import a small document made from two fragments of markup and compare the bags at its
 * first two positions. The last two set a COM object or a tab table straight on a bag, without an
 * import.
 */
#include "formatting/styles/sheet/bag_comparison.h"

#include "platform/host/numbering_revision.h"
#include "platform/host/properties/paragraph.h"
#include "platform/host/properties/run.h"
#include "support/styles.h"

namespace inlet::test {
namespace {

struct Case {
  std::string a;
  std::string b;
  bool areEqual;
};

TEST(BagComparison, ComparesRuns) {
  const std::string red = Val("color", "FF0000");
  // Length is counted in properties. Caps against two false toggles is equal, since the second bag
  // is longer and its b and i match their absence; against one false toggle the first bag is
  // examined and its caps finds no match. A colour on one side alone is no difference, unlike two
  // distinct colours.
  const Case cases[] = {
      {"", "", true},
      {"<w:b/>", "", false},
      {"", Val("b", "0"), true},
      {red + "<w:b/>", red + Val("b", "1") + Val("i", "0"), true},
      {red, Val("color", "00FF00"), false},
      {red, "", true},
      {Val("rStyle", "Bold"), "", true},
      {"<w:b/>" + Val("i", "0"), Val("rStyle", "Bold"), true},
      // Only the properties of the longer bag are examined, and of the first when neither is.
      {"<w:caps/>", Val("b", "0") + Val("i", "0"), true},
      {"<w:caps/>", Val("b", "0"), false},
      {Val("b", "0"), "<w:caps/>", true},
  };
  for (const auto& [a, b, areEqual] : cases) {
    const auto doc =
        Import(Styled(CharacterStyle("Bold", RPr("<w:b/>")), P(R("a", a) + R("b", b))));
    EXPECT_EQ(ArePropertyBagsEqual(doc.RunBag(0), doc.RunBag(1), BagKind::Run), areEqual)
        << a << " and " << b;
  }
}

TEST(BagComparison, ComparesParagraphs) {
  const auto tab = [](const std::string& attributes) {
    return "<w:tabs><w:tab " + attributes + "/></w:tabs>";
  };
  const auto border = [](const std::string& style) {
    return "<w:pBdr>" + Val("top", style) + "</w:pBdr>";
  };
  const std::string stop = "w:val='left' w:pos='9'";
  const Case cases[] = {
      {tab(stop), "<w:keepNext w:val='0'/>", false},
      {tab(stop), tab(stop) + "<w:keepNext w:val='0'/>", true},
      {tab(stop), tab("w:val='left' w:pos='8'"), false},
      {tab(stop), tab("w:val='right' w:pos='9'"), false},
      {tab(stop + " w:leader='dot'"), tab(stop + " w:leader='hyphen'"), false},
      {border("single"), "", true},
      {border("single"), border("double"), false},
  };
  for (const auto& [a, b, areEqual] : cases) {
    // Both paragraphs are empty, so their marks take positions 0 and 1 of the text, the indexes
    // used below.
    const auto doc = Import(P("", a) + P("", b));
    EXPECT_EQ(ArePropertyBagsEqual(doc.ParagraphBag(0), doc.ParagraphBag(1), BagKind::Paragraph),
              areEqual)
        << a << " and " << b;
  }
}

TEST(BagComparison, AsksObjectsToCompareThemselves) {
  // Makes a new object on each call, so equal dates can give equality only through the contents of
  // the objects, not their addresses.
  const auto insertedOn = [](double date) {
    lum::NPropertyBagRef bag(GetDefaultParagraphTemplate());
    bag.Set(paragraph::kNumberingRevision,
            MakeCom<TxAutoNumRM>(NumberingRevision{.date = date}).Get());
    return bag;
  };
  EXPECT_TRUE(ArePropertyBagsEqual(insertedOn(1), insertedOn(1), BagKind::Paragraph));
  EXPECT_FALSE(ArePropertyBagsEqual(insertedOn(1), insertedOn(2), BagKind::Paragraph));
}

TEST(BagComparison, TakesAKindOfLeaderForItsCharacter) {
  // Gives the same stop a leader by kind or by character: kind 5 has to equal a middle dot and -1
  // a space, while kind 1 differs from a hyphen.
  const auto withLeader = [](bool isCharacter, int32_t leader) {
    TabTable table;
    table.count = 1;
    table.stops[0] = {.hasLeader = true, .leaderIsCharacter = isCharacter, .leader = leader};
    lum::NPropertyBagRef bag(GetDefaultParagraphTemplate());
    bag.Set(paragraph::kTabs, table);
    return bag;
  };
  constexpr BagKind kKind = BagKind::Paragraph;
  EXPECT_TRUE(ArePropertyBagsEqual(withLeader(false, 5), withLeader(true, u'·'), kKind));
  EXPECT_TRUE(ArePropertyBagsEqual(withLeader(false, -1), withLeader(true, u' '), kKind));
  EXPECT_FALSE(ArePropertyBagsEqual(withLeader(false, 1), withLeader(true, u'-'), kKind));
}

}  // namespace
}  // namespace inlet::test
