/*
 * Imports bookmarks and editing permissions and checks the ranges that come from their start and
 * end marks. Marks are paired by id within one story, and a mark without its partner yields no
 * range. Ranges may be limited to table columns, which moves their ends to cell borders. Positions
 * in notes and headers are counted from a base of their own, added to the position in the story.
 */
#include "host/settings/protection.h"
#include "host/text/range_collection.h"
#include "platform/host/properties/bookmark.h"
#include "support/import.h"
#include "support/marks.h"

namespace inlet::test {
namespace {

constexpr Position kFootnotes = 0x10000000;

std::string BookmarkJson(const std::string& name, int start, int length) {
  return R"({"name":")" + name + R"(","range":)" + RangeJson(start, length) + "}";
}

std::string Cell(const std::string& content) { return "<w:tc>" + content + "</w:tc>"; }
std::string Table(const std::string& cells) { return "<w:tbl><w:tr>" + cells + "</w:tr></w:tbl>"; }

// Both columns are counted from zero, and the last one is included.
std::string Columns(int first, int last) {
  return "w:colFirst='" + std::to_string(first) + "' w:colLast='" + std::to_string(last) + "'";
}

TEST(Bookmarks, PairTheirMarksById) {
  // The text is ab¶cd¶, and whole spans all six characters because its marks stand outside the
  // paragraphs. Id 2 may be used again once its first pair is closed. The start called endless,
  // the lone end 4 and the pair 5, which is given no name here, leave nothing behind.
  const auto doc = Import(BookmarkStart(1, "whole") +
                          P(R("a") + Bookmark(2, "first", R("b")) + BookmarkStart(3, "endless")) +
                          P(Mark("bookmarkEnd", 4) + Bookmark(2, "reused", R("cd")) +
                            Mark("bookmarkStart", 5) + Mark("bookmarkEnd", 5)) +
                          Mark("bookmarkEnd", 1));
  EXPECT_EQ(doc.Json("/bookmarks"), "[" + BookmarkJson("whole", 0, 6) + "," +
                                        BookmarkJson("first", 1, 1) + "," +
                                        BookmarkJson("reused", 3, 2) + "]");
}

TEST(Bookmarks, StayInTheirStory) {
  // Body and note both use id 1 without disturbing each other. The bookmark and the permission
  // with id 2 start in the note and end in the body, so neither may form a range.
  const std::string note =
      P(R("n") + Bookmark(1, "inner", R("o")) + BookmarkStart(2, "split") + Mark("permStart", 2));
  const auto doc =
      Import(Package(P(BookmarkStart(1, "outer") + Reference("footnote", 1) + R("a") +
                       Mark("bookmarkEnd", 1) + Mark("bookmarkEnd", 2) + Mark("permEnd", 2)))
                 .Part("footnotes", Entry("footnote", 1, note)));
  EXPECT_EQ(doc.Json("/bookmarks"), "[" + BookmarkJson("outer", 0, 2) + "," +
                                        BookmarkJson("inner", kFootnotes + 1, 1) + "]");
  EXPECT_EQ(doc.Json("/permissions"), "[]");
}

TEST(Ranges, AHeaderTakesBookmarksAndPermissionsButNoReferences) {
  constexpr Position kHeaders = 0x20000000;
  // The comment and the footnote reference leave no character and no record, so the header text is
  // just hi¶. The bookmark and the permission around the i are both kept.
  const std::string header =
      P(R("h") + Mark("permStart", 1) + Bookmark(1, "top", Commented(0, R("i"))) +
        Mark("permEnd", 1) + Reference("footnote", 1));
  const auto doc =
      Import(Package(Para("a") +
                     "<w:sectPr><w:headerReference w:type='default' r:id='header'/></w:sectPr>")
                 .Part("header", header));
  EXPECT_EQ(doc.Text(StoryKind::HeaderFooter), "hi¶");
  EXPECT_EQ(doc.Json("/bookmarks"), "[" + BookmarkJson("top", kHeaders + 1, 1) + "]");
  EXPECT_EQ(doc.Json("/permissions/0/range"), RangeJson(kHeaders + 1, 1));
  EXPECT_EQ(doc.Json("/notes") + doc.Json("/comments"), "[][]");
}

TEST(Bookmarks, OnlyTheWholeGoBackNameBecomesASetting) {
  // The name _goback is matched without regard to case, but as a whole: _Go remains an ordinary
  // bookmark.
  const auto doc = Import(P(R("a") + BookmarkStart(1, "_goback", Columns(1, 2)) +
                            BookmarkStart(2, "_Go", Columns(2, 4)) + R("b") +
                            Mark("bookmarkEnd", 1) + Mark("bookmarkEnd", 2)));
  const auto& bookmarks =
      doc.Host().Get<host::StoryCollection>().Get(HostStoryId::Bookmarks).GetRanges();
  ASSERT_EQ(bookmarks.size(), 1);
  EXPECT_EQ(bookmarks[0]->GetBag().Get(bookmark::kName), u"_Go");
  // The low byte 2 is the first column, and the 5 above it is the last column 4 plus one, with the
  // top bit set. The setting below counts alike: last column 2 becomes the limit 3.
  EXPECT_EQ(bookmarks[0]->GetBag().Get(bookmark::kColumns), 0x8502);
  EXPECT_EQ(doc.Json("/settings/goBackRange"),
            R"({"start":1,"end":2,"firstColumn":1,"columnLimit":3})");
}

TEST(Bookmarks, AnInsertKeepsThoseThatTheDocumentHas) {
  auto doc = Import(P(R("x") + Bookmark(1, "old", R("y"))));
  // Both sides have a bookmark named old, and the one in the document wins. The text becomes
  // xab¶y¶, so new covers the b at 2 and old has moved with its y from 1 to 4.
  doc.Insert(Package(P(Bookmark(1, "old", R("a")) + Bookmark(2, "new", R("b")))), 1);
  EXPECT_EQ(doc.Json("/bookmarks"),
            "[" + BookmarkJson("new", 2, 1) + "," + BookmarkJson("old", 4, 1) + "]");
}

TEST(Permissions, NameAPersonOrAGroup) {
  // Groups are reported as negative numbers and a named person as a positive one. Where both are
  // given, the person counts.
  const std::pair<std::string, std::string> cases[] = {
      {"w:edGrp='everyone'", R"(-1,"group":"everyone")"},
      {"w:edGrp='administrators'", R"(-2,"group":"administrators")"},
      {"w:edGrp='contributors'", R"(-3,"group":"contributors")"},
      {"w:edGrp='owners'", R"(-4,"group":"owners")"},
      {"w:edGrp='editors'", R"(-5,"group":"editors")"},
      {"w:edGrp='none'", R"(0,"name":"")"},
      {"w:edGrp='everyone' w:ed='Ann'", R"(1,"name":"Ann")"}};
  for (const auto& [attributes, editor] : cases) {
    const auto doc =
        Import(P(R("a") + Mark("permStart", 1, attributes) + R("bc") + Mark("permEnd", 1)));
    EXPECT_EQ(doc.Json("/permissions"),
              R"([{"range":)" + RangeJson(1, 2) + R"(,"editor":)" + editor + "}]");
    EXPECT_EQ(doc.Host().Get<host::Protection>().GetImportState(), ImportState::Idle);
  }
}

TEST(Permissions, AreClippedToTheirColumns) {
  const std::string end = Mark("permEnd", 1);
  const auto first = [](const std::string& columns) {
    return Cell(P(Mark("permStart", 1, columns) + R("a")));
  };
  const std::string rest = Cell(Para("b")) + Cell(Para("c"));
  // A plain row reads a¶b¶c¶ plus its row mark, seven positions. Columns 1 to 2 thus start at 2
  // and are four long. An end inside the columns cuts the range short, and an end before them
  // leaves it empty at 4. Cells of a nested table do not count as columns of the outer one. With
  // one column missing, or bounds beyond the row, the whole row is covered, and outside a table
  // columns have no effect.
  const std::pair<std::string, std::string> cases[] = {
      {Table(first(Columns(1, 2)) + rest) + end, RangeJson(2, 4)},
      {Table(first(Columns(0, 0)) + rest) + end, RangeJson(0, 2)},
      {Table(first(Columns(1, 2)) + Cell(P(R("b") + end + R("locked"))) + Cell(Para("c"))),
       RangeJson(2, 1)},
      {Table(first(Columns(2, 2)) + Cell(P(R("b") + end)) + Cell(Para("c"))), RangeJson(4, 0)},
      {Table(first(Columns(2, 2)) + Cell(Table(rest) + Para("d")) + Cell(Para("e"))) + end,
       RangeJson(9, 2)},
      {Table(Cell(Para("x")) + Cell(Table(first(Columns(1, 1)) + rest) + end + Para("y"))),
       RangeJson(4, 2)},
      {Table(first("w:colFirst='1'") + rest) + end, RangeJson(0, 7)},
      {Table(first(Columns(-1, 9)) + rest) + end, RangeJson(0, 7)},
      {P(Mark("permStart", 1, Columns(1, 2)) + R("a") + end), RangeJson(0, 1)}};
  for (const auto& [body, range] : cases) {
    EXPECT_EQ(Import(body + Para("z")).Json("/permissions/0/range"), range) << body;
  }
}

TEST(Permissions, OverSeveralRowsAreClippedInTheFirstAndTheLast) {
  const std::string cells = Cell(Para("a")) + Cell(Para("b")) + Cell(Para("c"));
  const std::string row = "<w:tr>" + cells + "</w:tr>";
  const auto doc = Import("<w:tbl><w:tr>" + Mark("permStart", 1, Columns(1, 1)) +
                          Mark("permStart", 2, Columns(2, 2)) + cells + "</w:tr>" +
                          Mark("permEnd", 2) + row + Mark("permEnd", 1) + row + "</w:tbl>");
  // Records are sorted by where the clipped range starts, so mark 2 comes first with column 2 of
  // the first row. Mark 1 runs from column 1 of the first row, at 2, to the end of column 1 of the
  // second, at 10, and takes in the cells between.
  EXPECT_EQ(doc.Json("/permissions/0/range"), RangeJson(4, 2));
  EXPECT_EQ(doc.Json("/permissions/1/range"), RangeJson(2, 9));
}

TEST(Ranges, AndFieldsAndReferencesDoNotFailACapture) {
  const std::string content =
      Bookmark(1, "b", Commented(1, ComplexField("PAGE", Reference("footnote", 1)))) +
      Mark("permStart", 1) +
      "<w:hyperlink/><w:fldSimple w:instr='PAGE'/><w:r><w:ruby><w:rt/><w:rubyBase/></w:ruby></w:r>";
  // The bookmark c is never closed, which has to be tolerated in this mode too.
  const auto doc =
      Import(Package(BookmarkStart(2, "c") + P(content)), {.mode = mode::kContentOnly});
  EXPECT_EQ(doc.MainText(), "");
}

}  // namespace
}  // namespace inlet::test
