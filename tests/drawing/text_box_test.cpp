/*
 * Checks how the text of shapes is laid down in stories of its own and how boxes are chained. The
 * import moves the content of a box out of the paragraph that anchors it and appends it to one
 * story shared by the boxes of the main text, or to another for those of headers; the shape then
 * records the start and length of its part. Linked boxes have no text and are found by following
 * next from the head. Most expected positions are therefore sums of the lengths of the boxes
 * before.
 */
#include "support/drawings.h"

namespace inlet::test {
namespace {

// A position holds the kind of its story above bit 28 and the offset in the story below it. Offset
// 4 in this story is (6 << 28) + 4, so positions of two stories do not meet as long as an offset
// stays under 2^28.
constexpr Position kBoxStart = 6 << 28;
constexpr Position kHeaderBoxStart = 7 << 28;

std::string TextBox(std::string_view content, std::string_view attributes = "") {
  return "<wps:txbx " + std::string(attributes) + "><w:txbxContent>" + std::string(content) +
         "</w:txbxContent></wps:txbx>";
}

/// An anchored shape whose text box holds the content.
std::string Box(uint32_t id, std::string_view content, std::string_view attributes = "") {
  return Anchored(Wsp(id, "", TextBox(content, attributes)), {.id = id});
}

TEST(TextBoxes, TheChosenBoxGetsAStoryInTheMiddleOfItsParagraph) {
  const std::string bookmarked =
      P(R"(<w:bookmarkStart w:id="1" w:name="mark"/>)" + R("in") + R"(<w:bookmarkEnd w:id="1"/>)");
  // The same document is built with a prefix that is understood and with one that is not; the two
  // branches hold different text, which tells which of them was read.
  const auto alternate = [&](std::string_view prefix) {
    return P(R("A") + "<w:r><mc:AlternateContent><mc:Choice Requires=\"" + std::string(prefix) +
             "\">" + AnchoredDrawing(Wsp(2, "", TextBox(bookmarked, R"(id="5")"))) +
             "</mc:Choice><mc:Fallback><w:pict><v:shape><v:textbox><w:txbxContent>" + Para("vml") +
             "</w:txbxContent></v:textbox></v:shape></w:pict></mc:Fallback>" +
             "</mc:AlternateContent></w:r>" + R("B"));
  };

  const auto doc = Import(alternate("wps"));
  EXPECT_EQ(doc.MainText(), "A{8}B¶");
  EXPECT_EQ(doc.Text(StoryKind::TextBox), "in¶");
  EXPECT_EQ(doc.Json("/stories/1/kind"), R"("textBox")");
  EXPECT_EQ(doc.Json("/stories/1/paragraphs/0/start"), std::to_string(kBoxStart));
  // "in" and its paragraph mark make the length of 3. The bookmarks take up no position, so the
  // range of the bookmark begins where the box does.
  EXPECT_EQ(doc.Json("/shapes/0/textBox"),
            R"({"start":)" + std::to_string(kBoxStart) + R"(,"length":3,"next":null})");
  EXPECT_EQ(doc.Json("/bookmarks/0/range/start"), std::to_string(kBoxStart));
  // Story 0 is the main text and story 1 that of the boxes. A third would mean that the fallback
  // had been read as well.
  EXPECT_EQ(doc.Json("/stories/2"), "");

  // A namespace that the file does not declare is not understood: the VML box takes its place.
  const auto fallback = Import(Package(alternate("wps9")));
  EXPECT_EQ(fallback.MainText(), "A{8}B¶");
  EXPECT_EQ(fallback.Text(StoryKind::TextBox), "vml¶");
  EXPECT_EQ(fallback.Json("/stories/2"), "");
}

// Box 1 is the head of chain 7. Shape 3 has seq 1 and shape 2 has seq 2, so the chain runs 1, 3, 2
// although the file has them in another order; in paths from zero that is 0, 2, 1. Shape 4 names
// chain 9, which has no head, and gets no record of a box.
TEST(TextBoxes, ChainsRunFromTheirHeadInTheOrderOfTheirNumbers) {
  const auto linked = [](uint32_t id, std::string_view attributes) {
    return Anchored(Wsp(id, "", "<wps:linkedTxbx " + std::string(attributes) + "/>"), {.id = id});
  };
  const auto doc = Import(P(Box(1, Para("abc"), R"(id="7")") + linked(2, R"(id="7" seq="2")") +
                            linked(3, R"(id="7" seq="1")") + linked(4, R"(id="9" seq="1")")));

  EXPECT_EQ(doc.Text(StoryKind::TextBox), "abc¶");
  EXPECT_EQ(doc.Json("/stories/2"), "");
  EXPECT_EQ(doc.Json("/shapes/0/textBox/next"), doc.Json("/shapes/2/id"));
  // A linked box has null for start and length, since the text belongs to the head.
  EXPECT_EQ(doc.Json("/shapes/2/textBox"),
            R"({"start":null,"length":null,"next":)" + doc.Json("/shapes/1/id") + "}");
  EXPECT_EQ(doc.Json("/shapes/1/textBox/next"), "null");
  EXPECT_EQ(doc.Json("/shapes/3/textBox"), "");
}

TEST(TextBoxes, ChainsTakeOddNumbersTheSameWayEveryTime) {
  const auto linked = [](uint32_t id, std::string_view attributes) {
    return Anchored(Wsp(id, "", "<wps:linkedTxbx " + std::string(attributes) + "/>"), {.id = id});
  };
  // The links are given by index in the document: {0, 2} says that the first shape leads to the
  // third.
  struct Case {
    std::string body;
    std::vector<std::pair<int, int>> links;  // shape and the shape after it; -1 for none
  };
  const Case cases[] = {
      // A repeated head keeps the first.
      {Box(1, Para("a"), R"(id="7")") + Box(2, Para("b"), R"(id="7")") +
           linked(3, R"(id="7" seq="1")"),
       {{0, 2}, {1, -1}}},
      // Equal numbers keep the order of the file; a number that is no number is none.
      {Box(1, Para("a"), R"(id="7")") + linked(2, R"(id="7" seq="1")") +
           linked(3, R"(id="7" seq="1")") + linked(4, R"(id="7" seq="x")"),
       {{0, 3}, {3, 1}, {1, 2}, {2, -1}}},
      // An id that is no number has no chain; one past 32 bits takes the largest.
      {Box(1, Para("a"), R"(id="x")") + linked(2, R"(id="x" seq="1")") +
           Box(3, Para("b"), R"(id="4294967295")") + linked(4, R"(id="99999999999" seq="1")"),
       {{0, -1}, {2, 3}, {3, -1}}}};
  for (const Case& test : cases) {
    const auto doc = Import(P(test.body));
    for (const auto& [shape, next] : test.links) {
      // A chain's last box has a null next, which stands for the -1 of the table.
      const std::string nextId =
          next < 0 ? "null" : doc.Json("/shapes/" + std::to_string(next) + "/id");
      EXPECT_EQ(doc.Json("/shapes/" + std::to_string(shape) + "/textBox/next"), nextId)
          << test.body << " shape " << shape;
    }
  }
}

TEST(TextBoxes, OnlyTheMainTextAndHeadersHoldThem) {
  const auto header =
      Import(Package(P("", R"(<w:sectPr><w:headerReference r:id="header"/></w:sectPr>)"))
                 .Part("header", P(Box(1, Para("top")))));
  // The text of header boxes goes to a story apart from that of the main text's boxes, with a
  // start of its own at 7 << 28.
  EXPECT_EQ(header.Text(StoryKind::HeaderTextBox), "top¶");
  EXPECT_EQ(header.Json("/shapes/0/layer"), "1");
  EXPECT_EQ(header.Json("/shapes/0/textBox/start"), std::to_string(kHeaderBoxStart));

  const auto footnote = [](std::string_view content) {
    return Package(P(R"(<w:r><w:footnoteReference w:id="1"/></w:r>)"))
        .Part("footnotes", R"(<w:footnote w:id="1">)" + P(content) + "</w:footnote>");
  };
  // Two boxes lose their text but the problem is named once. The shapes themselves stay, as the
  // two anchors in the footnote show.
  const auto note = ImportWithGaps(footnote(Box(1, Para("lost")) + Box(2, Para("lost"))));
  EXPECT_EQ(note.Problems(), ": the text of shapes in notes, comments and text boxes is left out");
  EXPECT_EQ(note.Text(StoryKind::Footnote), "{8}{8}¶");
  EXPECT_EQ(note.Json("/stories/2"), "");

  // A box never opens inside another: the inner one stays a shape without its text.
  const auto nested = ImportWithGaps(Package(P(Box(1, P(R("a") + Box(2, Para("lost")))))));
  EXPECT_EQ(nested.Problems(),
            ": the text of shapes in notes, comments and text boxes is left out");
  EXPECT_EQ(nested.Text(StoryKind::TextBox), "a{8}¶");
  EXPECT_EQ(nested.Json("/shapes/1/textBox"), "");

  // Pasting is stricter than importing: into a footnote not even the shapes are taken over. The
  // pasted paragraph arrives empty before "n", and two lost boxes give a single warning.
  auto pasted = Import(footnote(R("n")));
  pasted.Insert(Package(P(Box(1, Para("lost")) + Box(2, Para("lost")))),
                static_cast<Position>(StoryKind::Footnote) << 28);
  EXPECT_EQ(pasted.Text(StoryKind::Footnote), "¶n¶");
  EXPECT_EQ(
      pasted.Json("/warnings"),
      R"(["Objects of the paste contents will be lost when pasting in text box, comment box, footnote and endnote."])");
}

TEST(TextBoxes, ABoxInACellHoldsItsOwnTableAndField) {
  const std::string field = R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r>)"
                            R"(<w:r><w:instrText>PAGE</w:instrText></w:r>)"
                            R"(<w:r><w:fldChar w:fldCharType="separate"/></w:r>)" +
                            R("1") + R"(<w:r><w:fldChar w:fldCharType="end"/></w:r>)";
  const auto cell = [](const std::string& content) {
    return "<w:tbl><w:tr><w:tc>" + content + "</w:tc></w:tr></w:tbl>";
  };
  // Reading the box interrupts an open cell. The marks of the outer cell and row must still follow
  // the anchor, and "after" must land outside the table, so the state of the outer table has to
  // survive the inner one.
  const auto doc = Import(cell(P(R("x") + Box(1, cell(Para("in")) + P(field)))) + Para("after"));

  EXPECT_EQ(doc.MainText(), "x{8}¶¶after¶");
  EXPECT_EQ(doc.Text(StoryKind::TextBox), "in¶¶{19}PAGE{20}1{21}¶");
  EXPECT_EQ(doc.Json("/stories/1/paragraphs/0/end"), R"("cell")");
  EXPECT_EQ(doc.Json("/stories/1/paragraphs/1/end"), R"("row")");
  // "in" takes offsets 0 and 1, the marks of cell and row 2 and 3, so the field begins at 4.
  EXPECT_EQ(doc.Json("/fields/0/start"), std::to_string(kBoxStart + 4));
}

// A box must end in a paragraph mark that belongs to no table. After the table alone one is added,
// 2 + 1 + 1 + 1 = 5; with "after" behind it the box already ends properly, and 2 + 2 + 5 + 1 = 10.
TEST(TextBoxes, EachBoxEndsInAParagraphOfItsOwn) {
  const std::string table = "<w:tbl><w:tr><w:tc>" + Para("in") + "</w:tc></w:tr></w:tbl>";
  const struct {
    std::string content;
    std::string text;
    int length;
  } cases[] = {{"", "¶", 1},
               {Para("a"), "a¶", 2},
               {Para("a") + Para("b"), "a¶b¶", 4},
               {table, "in¶¶¶", 5},  // a row's end closes no box
               {table + Para("after"), "in¶¶after¶", 10}};
  for (const auto& [content, text, length] : cases) {
    // The second box shows where the first one ends: a mark too many or too few would move its
    // start away from kBoxStart + length.
    const auto doc = Import(P(Box(1, content)) + P(Box(2, Para("next"))));
    EXPECT_EQ(doc.Text(StoryKind::TextBox), text + "next¶") << content;
    EXPECT_EQ(doc.Json("/shapes/0/textBox/length"), std::to_string(length)) << content;
    EXPECT_EQ(doc.Json("/shapes/1/textBox/start"), std::to_string(kBoxStart + length)) << content;
  }
}

TEST(TextBoxes, AFieldLeftOpenEndsWithItsBox) {
  const std::string begin = R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r>)";
  const std::string end = R"(<w:r><w:fldChar w:fldCharType="end"/></w:r>)";
  // Box 1 begins a field and does not end it; box 2 has an end before any beginning. If the open
  // field lived on past its box, that stray end would close it. Instead the stray end leaves no
  // character.
  const auto doc = Import(P(Box(1, P(begin + R("open"))) + Box(2, P(R("b") + end + begin + end))));

  EXPECT_EQ(doc.Text(StoryKind::TextBox), "{19}open¶b{19}{21}¶");
  // The first box takes 1 + 4 + 1 = 6 positions and "b" is at 6, so the one complete field begins
  // at 7. The field left open is not listed.
  EXPECT_EQ(doc.Json("/fields/0/start"), std::to_string(kBoxStart + 7));
  EXPECT_EQ(doc.Json("/fields/1"), "");
}

// Two sections refer to the same header part, which is read twice and gives four shapes. Both
// readings contain chain 3, so links must be kept apart by reading: 0 leads to 1 and 2 to 3, not
// to a box of the other copy.
TEST(TextBoxes, EachReadingOfAHeaderLinksItsOwnChain) {
  const std::string section = R"(<w:sectPr><w:headerReference r:id="header"/></w:sectPr>)";
  const std::string linked = Anchored(Wsp(2, "", R"(<wps:linkedTxbx id="3" seq="1"/>)"), {.id = 2});
  const auto doc = Import(Package(P("", section) + P("") + section)
                              .Part("header", P(Box(1, Para("top"), R"(id="3")") + linked)));

  EXPECT_EQ(doc.Text(StoryKind::HeaderTextBox), "top¶top¶");
  for (const char* head : {"/shapes/0", "/shapes/2"}) {
    const std::string next = std::string(head) == "/shapes/0" ? "/shapes/1" : "/shapes/3";
    EXPECT_EQ(doc.Json(std::string(head) + "/textBox/next"), doc.Json(next + "/id")) << head;
  }
}

// The paragraph goes in at position 0, but the text of its box is appended, so the box already
// there keeps its start. "old" and its mark take 4 positions, which puts the new box at kBoxStart
// + 4.
TEST(TextBoxes, AnInsertedBoxGoesToTheEndOfTheirStory) {
  auto doc = Import(P(Box(1, Para("old"))));
  doc.Insert(Package(P(Box(1, Para("new")))), 0);

  EXPECT_EQ(doc.MainText(), "{8}¶{8}¶");
  EXPECT_EQ(doc.Text(StoryKind::TextBox), "old¶new¶");
  EXPECT_EQ(doc.Json("/shapes/0/textBox/start"), std::to_string(kBoxStart));
  EXPECT_EQ(doc.Json("/shapes/1/textBox"),
            R"({"start":)" + std::to_string(kBoxStart + 4) + R"(,"length":4,"next":null})");
}

}  // namespace
}  // namespace inlet::test
