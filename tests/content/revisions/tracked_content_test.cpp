/*
 * Imports small WordprocessingML bodies with tracked insertions, deletions and moves, and checks
 * which revision the JSON of a run, paragraph mark or row then names. Markup built by the helpers
 * goes through Import, and RevisionOf reads a run back for comparison with By. The TrackedContent
 * tests cover containers such as ins and moveFrom; the TrackedControls tests cover customXml
 * ranges, which mark the brackets of a content control and not its text. Run indexes count
 * brackets and comment marks too, so a change in what the import writes shifts them.
 */
#include <sstream>

#include "cli/text_printer.h"
#include "support/import.h"
#include "support/marks.h"
#include "support/markup.h"

namespace inlet::test {
namespace {

const std::string kDeleted = "<w:r><w:delText>x</w:delText></w:r>";
const std::string kTab = "<w:r><w:tab/></w:r>";

/// The JSON of a revision by these authors; "" is none.
std::string By(const std::string& inserter, const std::string& deleter) {
  // An empty name means no revision of that kind, so a revision whose author is itself empty can't
  // be built here; the cases that need one spell out their JSON.
  const std::string insertion = R"("insertion":{"author":")" + inserter + "\"}";
  const std::string deletion = R"("deletion":{"author":")" + deleter + "\"}";
  if (inserter.empty()) return deleter.empty() ? "" : "{" + deletion + "}";
  // The result is compared as a string, so the insertion has to come before the deletion, as in
  // the JSON of the import.
  return "{" + insertion + (deleter.empty() ? "" : "," + deletion) + "}";
}

// Counts runs from 0 within story 0; a run without a revision gives an empty string, which is also
// what By returns for two empty names.
std::string RevisionOf(const Imported& doc, int run, int paragraph = 0) {
  return doc.Json("/stories/0/paragraphs/" + std::to_string(paragraph) + "/runs/" +
                  std::to_string(run) + "/properties/revision");
}

// A del applies to deleted text and to a tab but not to plain text, so x inside Bob's del stays
// unmarked. A moveFrom counts as a deletion even for plain text, and a moveTo as an insertion. Of
// two nested del the inner author wins, while a move wins over the ins or del inside it. A missing
// author becomes an empty one, and the date loses its Z.
TEST(TrackedContent, RunTakesTheContainersThatApplyToItsKind) {
  const std::pair<std::string, std::string> cases[] = {
      {Tracked("ins", "Ann", Tracked("del", "Bob", kDeleted)), By("Ann", "Bob")},
      {Tracked("ins", "Ann", Tracked("del", "Bob", R("x"))), By("Ann", "")},
      {Tracked("del", "Bob", R("x")), ""},
      {Tracked("del", "Bob", kTab), By("", "Bob")},
      {Tracked("del", "Ann", Tracked("del", "Bob", kDeleted)), By("", "Bob")},
      {Tracked("moveFrom", "Ann", R("x")), By("", "Ann")},
      {Tracked("moveFrom", "Ann", Tracked("del", "Bob", kDeleted)), By("", "Ann")},
      {Tracked("moveTo", "Ann", Tracked("ins", "Bob", R("x"))), By("Ann", "")},
      {Tracked("moveTo", "Ann", Tracked("moveFrom", "Bob", R("x"))), By("Ann", "")},
      {Tracked("moveTo", "Ann", Tracked("moveFrom", "Bob", kTab)), By("Ann", "Bob")},
      {kDeleted, R"({"deletion":{"author":""}})"},
      {"<w:ins w:date='2024-05-01T10:30:00Z'>" + R("x") + "</w:ins>",
       R"({"insertion":{"author":"","date":"2024-05-01T10:30:00"}})"}};
  for (const auto& [content, revision] : cases) {
    EXPECT_EQ(RevisionOf(Import(P(content)), 0), revision) << content;
  }
}

TEST(TrackedContent, NestedInsertionEndsTheOuterOneAndNothingElse) {
  // Run 1, the b, follows Bob's ins but is still inside Ann's; it has no revision because Bob's
  // ended hers. Cy's del stays in force, yet shows only on run 2, the one with deleted text.
  const auto doc = Import(P(Tracked(
      "del", "Cy", Tracked("ins", "Ann", Tracked("ins", "Bob", R("a")) + R("b")) + kDeleted)));
  EXPECT_EQ(RevisionOf(doc, 0), By("Bob", ""));
  EXPECT_EQ(RevisionOf(doc, 1), "");
  EXPECT_EQ(RevisionOf(doc, 2), By("", "Cy"));
}

TEST(TrackedContent, MarkWithItsOwnRevisionEndsTheContainerAroundIt) {
  const auto doc =
      Import(Tracked("ins", "Ann", Para("a") + P(R("b"), Tag("rPr", Tracked("ins", "Bob")))));
  EXPECT_EQ(RevisionOf(doc, 0), By("Ann", ""));
  // The b lies within Ann's container, but Bob's ins on the paragraph's mark has ended it, and
  // Bob's own applies to the mark alone.
  EXPECT_EQ(RevisionOf(doc, 0, 1), "");
  EXPECT_EQ(doc.Json("/stories/0/paragraphs/1/mark/properties/revision"), By("Bob", ""));
}

TEST(TrackedContent, LinksAndFieldsInAContainerKeepTheirText) {
  const auto doc =
      Import(P(Tracked("ins", "Ann",
                       "<w:hyperlink w:anchor='x'>" + R("h") + "</w:hyperlink>" +
                           "<w:fldSimple w:instr=' PAGE '>" + R("1") + "</w:fldSimple>")));
  std::ostringstream text;
  cli::PrintText(text, doc.Host());
  EXPECT_EQ(text.str(), "h1\n");
  // Link and field add runs of their own around the text they show, so h and 1 are read at indexes
  // 3 and 8, not 0 and 1.
  EXPECT_EQ(RevisionOf(doc, 3), By("Ann", ""));
  EXPECT_EQ(RevisionOf(doc, 8), By("Ann", ""));
}

TEST(TrackedContent, NoteDoesNotSeeTheContainerAroundItsReference) {
  Package package(Tracked("ins", "Ann", P("<w:r><w:footnoteReference w:id='1'/></w:r>")));
  package.Part("footnotes", "<w:footnote w:id='1'>" + Para("n") + "</w:footnote>");
  const auto doc = Import(package);
  EXPECT_EQ(RevisionOf(doc, 0), By("Ann", ""));
  // The note is a story of its own; its empty properties show that Ann's insertion stops at the
  // reference in the main text.
  EXPECT_EQ(doc.Json("/stories/1/paragraphs/0/runs/0"), R"({"text":"n","properties":{}})");
}

TEST(TrackedContent, RowCarriesItsRevisionOnItsMarkAndNamesWhoChangedIt) {
  const std::string changedCell =
      Tag("tc", Tag("tcPr", Tracked("tcPrChange", "Cy", "<w:tcPr/>")) + P(""));
  const std::string own = Tracked("del", "Bob") + Tracked("trPrChange", "Ann", "<w:trPr/>");
  const auto doc = Import(Tag(
      "tbl", "<w:tblPr/>" + Tag("tr", Tag("trPr", own) + changedCell) + Tag("tr", changedCell)));
  // Each row takes two paragraphs, one for its cell and one for its end, so the row ends are
  // paragraphs 1 and 3. The first row's own change by Ann wins over the one in its cell; the
  // second has none, so its cell's change by Cy is named.
  EXPECT_EQ(doc.Json("/stories/0/paragraphs/1/mark/properties/revision"), By("", "Bob"));
  EXPECT_EQ(doc.Json("/stories/0/paragraphs/1/properties/change"), R"({"author":"Ann"})");
  EXPECT_EQ(doc.Json("/stories/0/paragraphs/3/properties/change"), R"({"author":"Cy"})");
}

TEST(TrackedContent, NumberingKeepsWhoInsertedIt) {
  const auto doc = Import(P("", Tag("numPr", Tracked("ins", "Ann"))));
  EXPECT_EQ(doc.Json("/stories/0/paragraphs/0/properties/numberingRevision/insertion"),
            R"({"author":"Ann"})");
}

TEST(TrackedContent, DeletionsAreLeftOutOfTheText) {
  const auto doc =
      Import(P(R("a") + Tracked("del", "Bob", kDeleted + kTab), Tag("rPr", Tracked("del", "Bob"))) +
             P(Tracked("moveFrom", "Ann", R("b")) + Tracked("moveTo", "Ann", R("c"))));
  std::ostringstream text;
  cli::PrintText(text, doc.Host());
  // Bob's deletion of the first paragraph's mark joins both paragraphs into one line. Of the move,
  // the source b is dropped and the target c is kept.
  EXPECT_EQ(text.str(), "ac\n");
}

std::string Start(const std::string& variant, int id, const std::string& author = "Ann") {
  return "<w:customXml" + variant + "RangeStart w:id='" + std::to_string(id) + "' w:author='" +
         author + "'/>";
}
std::string End(const std::string& variant, int id) {
  return "<w:customXml" + variant + "RangeEnd w:id='" + std::to_string(id) + "'/>";
}

TEST(TrackedControls, OnlyTheBracketsInsideARangeAreMarked) {
  const std::string control = Sdt(R("x"));
  const auto doc = Import(P(Start("Del", 1) + control + End("Del", 1) + control));
  // The runs are the opening bracket, x, the closing bracket and then the second control's opening
  // bracket, which lies past the range's end.
  EXPECT_EQ(RevisionOf(doc, 0), By("", "Ann"));
  EXPECT_EQ(RevisionOf(doc, 1), "");
  EXPECT_EQ(RevisionOf(doc, 2), By("", "Ann"));
  EXPECT_EQ(RevisionOf(doc, 3), "");
  EXPECT_EQ(doc.Json("/stories/0/paragraphs/0/runs/2/properties/contentControlId"), "1");
}

// Run 0 is the control's opening bracket. An end of the other variant leaves it unmarked even with
// the same id, while an Ins end with another id does not take the mark away. In the fifth case
// Ann's end arrives while Bob's range is the innermost, so just Bob's deletion is kept; with the
// ends in nested order both apply.
TEST(TrackedControls, EndIsMatchedOnlyAgainstTheInnermostStart) {
  const std::string control = Sdt(R("x"));
  const std::string inner = Start("Del", 2, "Bob") + control;
  const std::pair<std::string, std::string> cases[] = {
      {Start("Ins", 1) + control + End("Del", 1), ""},
      {Start("Ins", 1) + control + End("Ins", 2), By("Ann", "")},
      {Start("Ins", 1) + End("Ins", 2) + control + End("Ins", 1), By("Ann", "")},
      {"<w:customXmlInsRangeStart/>" + control + End("Ins", 1), ""},
      {Start("Ins", 1) + inner + End("Ins", 1) + End("Del", 2), By("", "Bob")},
      {Start("Ins", 1) + inner + End("Del", 2) + End("Ins", 1), By("Ann", "Bob")}};
  for (const auto& [content, revision] : cases) {
    EXPECT_EQ(RevisionOf(Import(P(content)), 0), revision) << content;
  }
}

TEST(TrackedControls, CommentMarkInsertedBeforeABracketLeavesItsRevisionOnTheBracket) {
  const std::string body = P(Start("Ins", 1) + Commented(0, R("a")) + Sdt(R("x")) + End("Ins", 1));
  const auto doc = Import(Package(body).Part("comments", Entry("comment", 0, Para("c"))));
  EXPECT_EQ(doc.MainText(), "a{5}{3}x{4}¶");
  // The comment mark {5} lands at run 1, just ahead of the opening bracket at run 2. The revision
  // must move along with the bracket and not stay at the old index.
  EXPECT_EQ(RevisionOf(doc, 1), "");
  EXPECT_EQ(RevisionOf(doc, 2), By("Ann", ""));
  EXPECT_EQ(RevisionOf(doc, 4), By("Ann", ""));
}

TEST(TrackedControls, RangeAroundTheEndTagReachesTheBracketInTheLastParagraph) {
  const auto doc = Import(Sdt(Para("a") + Start("Ins", 1)) + End("Ins", 1) +
                          Sdt(Para("b") + Start("Ins", 2) + End("Ins", 2)));
  EXPECT_EQ(RevisionOf(doc, 0), "");
  // The range starts after paragraph a has closed, but it spans the control's end tag, whose
  // bracket is written into that paragraph as run 2. In the second control the range ends before
  // the end tag, so the bracket stays unmarked.
  EXPECT_EQ(RevisionOf(doc, 2), By("Ann", ""));
  EXPECT_EQ(RevisionOf(doc, 2, 1), "");

  const auto nested = Import(Sdt(Sdt(Sdt(Para("a") + Start("Del", 1))) + End("Del", 1)));
  // Runs 0 to 2 open the three controls, 3 is the a, and 4 to 6 close them from the inside out.
  // The range ends before the outermost control does, so run 6 has no revision.
  EXPECT_EQ(RevisionOf(nested, 4), By("", "Ann"));
  EXPECT_EQ(RevisionOf(nested, 5), By("", "Ann"));
  EXPECT_EQ(RevisionOf(nested, 6), "");
}

}  // namespace
}  // namespace inlet::test
