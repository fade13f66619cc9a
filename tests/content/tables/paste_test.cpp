/*
 * Inserts packages with tables into documents that already hold text or tables, and checks how
 * rows, cells and paragraphs fit together afterwards. Insert takes a position and mode flags, and
 * Outline turns the result into a string: | ends a cell and ; a row, each followed by its depth,
 * and ¶ ends a paragraph. RowBags lists rows in the order of their ends, so a nested row precedes
 * the one around it. Positions count these marks as characters, so a changed host table shifts
 * them.
 */
#include <gmock/gmock.h>

#include "host/application.h"
#include "host/import/import_site.h"
#include "host/import/text_frame.h"
#include "host/text/text_service.h"
#include "support/tables.h"

namespace inlet::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Both values share their high bit and are passed as the whole mode; combined, they differ from
// either one only in the low bits.
constexpr uint32_t kPasteRows = 0x01000002;
constexpr uint32_t kInsertCells = 0x01000008;

TEST(TablePaste, SplitsTheHostsParagraphUnlessToldNotTo) {
  const struct {
    Position position;
    uint32_t flags;
    std::string_view outline;
  } cases[] = {
      {0, 0, "x|1;1ab¶"}, {1, 0, "a¶x|1;1b¶"}, {1, 0x4000, "ax|1;1b¶"}, {1, 0x10000, "ax|1;1b¶"}};
  for (const auto& [position, flags, outline] : cases) {
    auto doc = Import(Para("ab"));
    EXPECT_EQ(Outline(doc.Insert(Package(Tbl(TextRow("x"))), position, mode::kInsert | flags)),
              outline);
  }
}

TEST(TablePaste, SplitsTheHostsParagraphOnlyWhereATableStartsAtTheInsertionPoint) {
  const Package pasted(Sdt(Tbl(TextRow("x"))) + Tbl(TextRow("y")));
  // The control's opening bracket comes first, so its table's first cell takes the host's "a".
  EXPECT_EQ(Outline(Import(Para("ab")).Insert(pasted, 1)), "a{3}x{4}|1;1y|1;1b¶");
  // At 0 no host text precedes the control, so its first cell takes none.
  EXPECT_EQ(Import(Para("ab")).Insert(pasted, 0).MainText(), "{3}x{4}¶¶y¶¶ab¶");
}

TEST(TablePaste, IntoACellNestsAndLeavesTheCellsEndWhereItWas) {
  const Package pasted(Tbl(TextRow("x")) + P(R("y"), "<w:framePr w:w='9'/><w:sectPr/>"));
  auto doc = Import(Tbl(Row(Cell("", P(R("ab"), "<w:keepNext/>")))));
  // The pasted table sits one level deeper, at 2, while y stays a plain paragraph of the host's
  // cell and b still ends that cell.
  EXPECT_EQ(Outline(doc.Insert(pasted, 1)), "a¶1x|2;2y¶1b|1;1¶");
  // The a, split off from ab, keeps the host paragraph's properties; position 5 is the pasted y,
  // at depth 1.
  EXPECT_EQ(doc.ParagraphBag(0).Find(paragraph::kKeepWithNext), true);
  EXPECT_EQ(doc.ParagraphBag(5).Find(paragraph::kNesting), 0x20001U);
}

// Position 0 is inside the nested cell at depth 2. With a limit of 1 the x goes ahead of the
// nested table instead, as a paragraph of the outer cell.
TEST(TablePaste, StaysWithinTheDepthThatTheSiteAllows) {
  auto doc = Import(Tbl(Row(Cell("", Tbl(TextRow("a")) + Para("b")))));
  NTxPasteOptions options{.maxTableDepth = 1};
  doc.Host().Get<host::ImportSite>().Set(SiteProperty::PasteOptions, 0,
                                         VARIANT(PointerWord{&options}));
  EXPECT_EQ(Outline(doc.Insert(Package(Para("x")), 0)), "x¶1a|2;2b|1;1¶");
}

TEST(TablePaste, RowsJoinTheHostsTableAndRestartTheMergeBelowThem) {
  const std::string merged = Row(Cell("<w:vMerge/>", Para("b")));
  auto doc = Import(Tbl(Row(Cell(Val("vMerge", "restart"), Para("a"))) + merged + merged));
  // Position 3 is the start of the second row, after a and the two marks that end its cell and
  // row.
  doc.Insert(Package(Tbl(Row(Cell("<w:vMerge/>", Tbl(TextRow("y")) + Para("x"))))), 3, kPasteRows);
  EXPECT_EQ(Outline(doc), "a|1;1y|2;2x|1;1b|1;1b|1;1¶");

  std::vector<int> merges;
  for (const auto& row : RowBags(doc)) {
    merges.push_back(static_cast<int>(CellBag(row).Get(cell::kVerticalMerge)));
  }
  // A 1 starts a vertical merge, a 2 continues one and a 0 is no merge. The pasted row keeps its 2
  // and continues from a; the first b below it changes from 2 to 1, and the last b then continues
  // that one. The second entry is the nested y.
  EXPECT_THAT(merges, ElementsAre(1, 0, 2, 1, 2));
}

TEST(TablePaste, RowsAfterANestedTableLeaveTheMergesOfAnotherOneAlone) {
  auto doc =
      Import(Tbl(Row(Cell("", Para("h") + Tbl(Row(Cell("<w:vMerge/>", Para("c")))) + Para("q")))));
  doc.Insert(Package(Tbl(Row(Cell("", Tbl(TextRow("n")) + Para("p"))))), 0, kPasteRows);
  EXPECT_EQ(Outline(doc), "n|2;2p|1;1h¶1c|2;2q|1;1¶");
  std::vector<int> merges;
  for (const auto& row : RowBags(doc)) {
    merges.push_back(static_cast<int>(CellBag(row).Get(cell::kVerticalMerge)));
  }
  // The c continues a merge in a nested table of the host. It is at the same depth as the pasted n
  // but in another table, so its 2 must not become a 1.
  EXPECT_THAT(merges, ElementsAre(0, 0, 2, 0));
}

// The second cell of the host's row takes alignment and text direction from the first pasted cell,
// but not its merge, and keeps its own shading. Cells 0 and 2 stay without an alignment, so the
// center of the pasted y goes nowhere. With both flags set, cells are inserted and not rows.
TEST(TablePaste, CellsBringTheirTextAndSomePropertiesToTheHostsCell) {
  const std::string middle =
      Cell("<w:shd w:fill='FF0000'/>", Para("b") + Tbl(TextRow("n")) + Para("c"));
  const std::string host =
      Tbl(TextRow("zz") + Row(Cell("", Para("a")) + middle + Cell("", Para("d"))));
  const std::string first =
      Cell(Val("vAlign", "bottom") + Val("textDirection", "btLr") + "<w:vMerge/>");
  const Package pasted(Tbl(Row(first + Cell(Val("vAlign", "center"), Para("y")))));

  // In the first and in the last paragraph of the second cell.
  for (const auto& [position, outline] : {std::pair{7, "z|1z|1;1a|1x|1y|1b¶1n|2;2c|1d|1;1¶"},
                                          {12, "z|1z|1;1a|1b¶1n|2;2x|1y|1c|1d|1;1¶"}}) {
    auto doc = Import(host);
    EXPECT_EQ(Outline(doc.Insert(pasted, position, kInsertCells | kPasteRows)), outline);
    const auto row = RowBags(doc).back();
    EXPECT_EQ(CellBag(row, 1).Find(cell::kVerticalAlignment), cell::VerticalAlignment::Bottom);
    EXPECT_EQ(CellBag(row, 1).Find(cell::kTextDirection), cell::TextDirection::BtLr);
    EXPECT_TRUE(CellBag(row, 1).Has(cell::kShading));
    EXPECT_FALSE(CellBag(row, 1).Has(cell::kVerticalMerge));
    for (const size_t other : {0, 2}) {
      EXPECT_FALSE(CellBag(row, other).Has(cell::kVerticalAlignment));
    }
  }
}

TEST(TablePaste, OnlyTheFirstTwoRowsOfCellsCount) {
  const auto aligned = [](std::string_view value) { return Row(Cell(Val("vAlign", value))); };
  const Package pasted(Tbl(aligned("both") + aligned("center") + aligned("bottom")));
  auto doc = Import(Tbl(TextRow("ab")));
  // All three rows bring their text, but the alignment ends up as the second row's center: it
  // replaces the first row's, and the third row's bottom is left out. Only two updated ranges are
  // recorded.
  EXPECT_EQ(Outline(doc.Insert(pasted, 0, kInsertCells)), "x|1x|1x|1a|1b|1;1¶");
  EXPECT_EQ(CellBag(RowBags(doc).at(0)).Find(cell::kVerticalAlignment),
            cell::VerticalAlignment::Center);
  EXPECT_THAT(doc.Host().Get<host::TextService>().GetUpdatedRanges(),
              ElementsAre(TextRange{2, 2}, TextRange{2, 2}));
}

// Position 0 is in a plain paragraph, so the cells arrive as a table and the host's later table
// keeps its properties.
TEST(TablePaste, CellsWithNoRowToJoinStayATable) {
  auto doc = Import(Para("a") + Tbl(TextRow("b")));
  doc.Insert(Package(Tbl(Row(Cell(Val("vAlign", "bottom"))))), 0, kInsertCells);
  EXPECT_EQ(Outline(doc), "x|1;1a¶b|1;1¶");
  EXPECT_FALSE(CellBag(RowBags(doc).at(1)).Has(cell::kVerticalAlignment));

  const std::string table = Tbl(TextRow("t"));
  Package package(table + "<w:sectPr><w:headerReference r:id='h'/></w:sectPr>");
  package.File("word/h.xml", Root("w:hdr", table)).Link("h", "header", "h.xml");
  package.Part("glossaryDocument", Tag("docParts", Tag("docPart", Tag("docPartBody", table))));
  // Position 0 now lies in the table made by the first insert, so t joins its row. The header and
  // the glossary have no row to join, and their tables stay whole.
  doc.Insert(package, 0, kInsertCells);
  EXPECT_EQ(Outline(doc), "t|1x|1;1a¶b|1;1¶");
  EXPECT_EQ(Outline(doc, StoryKind::HeaderFooter), "t|1;1¶");
  EXPECT_NE(doc.Json("/glossary/stories/0/paragraphs/1/properties/edges"), "");
}

// A vertical box is reported as such even if it is also rotated. The table is then left out, with
// one message, and the text after it still arrives.
TEST(TablePaste, IsRefusedByAVerticalOrRotatedTextBox) {
  const struct {
    host::TextFrame::Traits traits;
    std::string_view outline;
    std::string_view warning;
  } cases[] = {{{}, "x|1;1y¶", ""},
               {{.isVertical = true, .isResizableOrRotated = true}, "y¶", "vertical text box"},
               {{.isResizableOrRotated = true}, "y¶", "resized or rotated"}};
  for (const auto& [traits, outline, warning] : cases) {
    Imported doc;
    const auto frame = MakeCom<host::TextFrame>(traits);
    doc.Host().SetTextFrame(ComPtr<IUnknown>(frame->Unknown()));
    const Package package(Tbl(TextRow("x")) + Para("y"));
    // The frame concerns the text box story alone: the same package keeps its table in the main
    // text.
    EXPECT_EQ(Outline(doc.Import(package)), "x|1;1y¶");

    doc.Insert(package, doc.Host().GetStory(StoryKind::TextBox).GetRange().start);
    EXPECT_EQ(Outline(doc, StoryKind::TextBox), outline);
    // The import has to give back whatever lease it took on the frame, also when it refuses the
    // table.
    EXPECT_EQ(frame->GetLeaseCount(), 0);
    const auto& messages = doc.Host().GetOwner().GetMessages();
    ASSERT_EQ(messages.size(), warning.empty() ? 0U : 1U);
    for (const WStr& message : messages) EXPECT_THAT(ToUtf8(message), HasSubstr(warning));
  }
}

}  // namespace
}  // namespace inlet::test
