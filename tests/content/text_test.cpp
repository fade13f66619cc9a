/*
 * Checks which characters the run content of a file turns into and which properties go with them.
 * MainText shows special characters as {n} and other control characters as <n>, so a tab element
 * is {9} while a tab typed in the text is <9>.
 */
#include "platform/host/properties/run.h"
#include "support/import.h"

namespace inlet::test {
namespace {

// Spaces at the edges of a text are trimmed unless it asks to preserve them, but tabs there stay.
// A break of unknown type writes nothing, and the text inside an unknown element is dropped.
TEST(Text, WritesEachKindOfRunContent) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<w:t>  a b  </w:t><w:tab/><w:br w:type="page"/><w:noBreakHyphen/>)"
       R"(<w:t xml:space="preserve"> c</w:t>)",
       "a b{9}{15}<30> c¶"},
      {R"(<w:br/><w:br w:type="textWrapping"/><w:br w:type="column"/><w:br w:type="odd"/>)",
       "{11}{11}{14}¶"},
      {"<w:softHyphen/><w:pgNum/><w:footnoteRef/><w:endnoteRef/>", "<31><0>{2}{2}¶"},
      {"<w:t>   </w:t><w:t/><w:t>&#9;a&#9; </w:t>", "<9>a<9>¶"},
      {"<w:t>a<w:br/>b<w:t>c</w:t></w:t>", "a{11}bc¶"},
      {"<w:t>&lt;&#xE9;&#x1F600;<![CDATA[&]]></w:t>", "<é😀&¶"},
      {"<w:t>a</w:t><w:cr/><w:t>b</w:t><w:unknown><w:t>x</w:t></w:unknown>", "a{13}b¶"},
  };
  for (const auto& [content, text] : cases) {
    EXPECT_EQ(Import(P(std::string("<w:r>") + content + "</w:r>")).MainText(), text) << content;
  }
}

TEST(Text, KeepsEdgeSpacesWhenTheDocumentAsks) {
  const std::string body = "<w:body><w:p><w:r><w:t> a </w:t></w:r></w:p></w:body>";
  const auto doc =
      Import(Package().File(Package::kMainPart, Root("w:document", body, "xml:space='preserve'")));
  // The attribute on the root element is inherited by the text, which has none of its own.
  EXPECT_EQ(doc.MainText(), " a ¶");
}

TEST(Text, UnwrapsSmartTagsAndGivesAnEmptyBodyItsMark) {
  EXPECT_EQ(
      Import(P("<w:smartTag><w:smartTag>" + R("a") + "</w:smartTag></w:smartTag>")).MainText(),
      "a¶");
  EXPECT_EQ(Import("").MainText(), "¶");
}

TEST(Text, ValuesOfASpecialCharacterStayInItsOwnRun) {
  const auto doc = Import(
      P(R"(<w:r><w:t>a</w:t><w:ptab w:alignment="right" w:relativeTo="indent" w:leader="dot"/>)"
        R"(<w:t>b</w:t><w:br w:clear="all"/></w:r>)" +
        R("c")));
  EXPECT_EQ(doc.MainText(), "a{9}b{11}c¶");
  // The break's clear covers all of its run, even the a before it, while the tab's values start at
  // the tab and still hold for b. Neither reaches c, in the next run.
  EXPECT_EQ(doc.RunBag(0).Find(run::kBreakClear), 3);
  EXPECT_FALSE(doc.RunBag(0).Has(run::kTabAlignment));
  EXPECT_EQ(doc.Json("/stories/0/paragraphs/0/runs/1"),
            R"({"special":9,"properties":{"breakClear":3,"tabAlignment":2,"tabRelativeTo":1,)"
            R"("tabLeader":1}})");
  EXPECT_EQ(doc.RunBag(2).Find(run::kTabLeader), 1);
  EXPECT_TRUE(IsPropertyBagEmpty(doc.RunBag(4)));
}

TEST(Text, BreakGivesItsRunAClearThatIsNoneWhereTheFileNamesAnUnknownOne) {
  const std::pair<const char*, int32_t> cases[] = {{R"(<w:br w:clear="left"/>)", 1},
                                                   {R"(<w:br w:clear="odd"/>)", 0},
                                                   {R"(<w:br w:type="odd" w:clear="right"/>)", 2},
                                                   {R"(<w:br w:clear=""/>)", 0}};
  for (const auto& [content, clear] : cases) {
    const auto doc = Import(P(std::string("<w:r><w:t>a</w:t>") + content + "</w:r>"));
    // An unknown or empty clear is stored as 0, and a break of unknown type still passes on its
    // clear.
    EXPECT_EQ(doc.RunBag(0).Find(run::kBreakClear), clear) << content;
  }
  // Without a break the property is absent, which is not the same as 0.
  EXPECT_FALSE(Import(P(R("a"))).RunBag(0).Has(run::kBreakClear));
}

}  // namespace
}  // namespace inlet::test
