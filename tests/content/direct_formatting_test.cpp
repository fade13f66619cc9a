/*
 * Checks that directly applied formatting survives an import at the position it belongs to. Markup
 * is built as strings, imported in one go and read back position by position from the property
 * bags. One test repeats a run in different surroundings, the other pushes through thousands of
 * distinct looks.
 */
#include "platform/host/properties/paragraph.h"
#include "platform/host/properties/run.h"
#include "support/import.h"

namespace inlet::test {
namespace {

TEST(DirectFormatting, TheSameMarkupFollowsItsSurroundings) {
  const std::string run = R("a", R"(<w:rStyle w:val="Em"/>)");
  const auto table = [&](const std::string& style) {
    return R"(<w:tbl><w:tblPr><w:tblStyle w:val=")" + style + R"("/></w:tblPr><w:tr><w:tc>)" +
           P(run) + "</w:tc></w:tr></w:tbl>";
  };
  const auto style = [](const std::string& type, const std::string& id, const std::string& look) {
    return R"(<w:style w:type=")" + type + R"(" w:styleId=")" + id + R"("><w:name w:val=")" + id +
           R"("/><w:rPr>)" + look + "</w:rPr></w:style>";
  };
  const auto doc =
      Import(Package(P(run) + P(run, R"(<w:pStyle w:val="Loud"/>)") + table("Big") + table("None") +
                     P(run))
                 .Part("styles", style("character", "Em", "<w:b/>") +
                                     style("paragraph", "Loud", "<w:b/>") +
                                     style("table", "Big", R"(<w:spacing w:val="40"/>)")));

  ASSERT_EQ(doc.MainText(), "a¶a¶a¶¶a¶¶a¶");
  // The five copies stand at 0, 2, 4, 7 and 10, because a table row adds a mark after that of its
  // cell. Only two copies hold a property of their own: the one under Loud, whose bold meets the
  // bold of Em, and the one in the table styled Big.
  for (const Position position : {0, 2, 4, 7, 10}) {
    EXPECT_EQ(doc.RunBag(position).Has(run::kBold), position == 2) << position;
    EXPECT_EQ(doc.RunBag(position).Has(run::kSpacing), position == 4) << position;
  }
}

TEST(DirectFormatting, TellsApartMoreLooksThanItRemembers) {
  constexpr int kLooks = 5000;
  std::string runs;
  for (int i = 0; i < 2 * kLooks; ++i) {
    runs += R("a", R"(<w:spacing w:val=")" + std::to_string(i % kLooks) + R"("/>)");
  }
  const auto doc = Import(P(runs));
  for (int i = 0; i < 2 * kLooks; ++i) ASSERT_EQ(doc.RunBag(i).Get(run::kSpacing), i % kLooks);

  // Paragraphs make room only for a look that comes again: some come once, some twice, some more.
  std::string paragraphs;
  // Paragraphs 2 and 5002 share the look 2, while 5001 is divisible by three and keeps 5001.
  const auto look = [](int i) { return i % 3 == 0 ? i : i % 7 == 0 ? i % 700 : i % kLooks; };
  for (int i = 0; i < 3 * kLooks; ++i) {
    paragraphs += P(R("a"), R"(<w:spacing w:after=")" + std::to_string(look(i)) + R"("/>)");
  }
  const auto text = Import(paragraphs);
  for (int i = 0; i < 3 * kLooks; ++i) {
    // A paragraph takes two positions, its letter and its mark.
    ASSERT_EQ(text.ParagraphBag(2 * i).Get(paragraph::kSpaceAfter), look(i)) << i;
  }
}

}  // namespace
}  // namespace inlet::test
