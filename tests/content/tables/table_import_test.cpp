/*
 * Imports tables and checks the marks they become in the text, the properties on those marks, and
 * how damaged, nested or misplaced markup is handled. A cell or row has no object of its own in
 * the text: it is a paragraph end with a nesting depth and an end kind, and the row's end also
 * carries the widths, edges and cells. Most tests compare an Outline, where | ends a cell and ; a
 * row, each with its depth. The rest look at single positions, which count those marks as
 * characters.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "cli/text_printer.h"
#include "host/call_gate.h"
#include "host/text/host_switch.h"
#include "platform/host/properties/run.h"
#include "support/marks.h"
#include "support/tables.h"

namespace inlet::test {
namespace {

using testing::ElementsAre;

// Wraps content in a table of one cell, so a closing |1;1 in the expected outlines belongs to this
// wrapper.
std::string Holding(const std::string& content) { return Tbl(Row(Cell("", content))); }

TEST(Tables, ArriveAsMarksOnParagraphs) {
  const std::string table = Tbl(TextRow("AB"), "", {2000, 3000});
  const auto doc = Import(table + Para("C"));
  EXPECT_EQ(doc.MainText(), "A¶B¶¶C¶");
  // Positions 1 and 3 end the cells A and B with kind 1, and 4 ends the row with kind 2; all are
  // at depth 1.
  for (const auto& [position, end] : {std::pair{1, 1U}, {3, 1U}, {4, 2U}}) {
    EXPECT_EQ(doc.ParagraphBag(position).GetPropertyWithStyleChain(0xE0000007), 0x20001U);
    EXPECT_EQ(doc.ParagraphBag(position).GetPropertyWithStyleChain(0xE0000006), end);
  }
  EXPECT_FALSE(doc.ParagraphBag(6).Has(paragraph::kNesting));
  EXPECT_FALSE(doc.ParagraphBag(6).Has(paragraph::kEndKind));

  // The row is 2000 + 3000 wide, and its edges start 108 to the left for the default cell margin.
  EXPECT_EQ(doc.ParagraphBag(4).Find(table::kWidth), 5000U);
  EXPECT_EQ(doc.Json("/stories/0/paragraphs/2/properties/edges"), "[-108,1892,4892]");
  EXPECT_EQ(doc.Json("/stories/0/paragraphs/2/properties/cells"),
            R"([{"width":2000,"gridWidth":2000},{"width":3000,"gridWidth":3000}])");
  std::ostringstream text;
  cli::PrintText(text, doc.Host());
  EXPECT_EQ(text.str(), "A\tB\nC\n");

  // A table at the end of the body is followed by an empty paragraph.
  EXPECT_EQ(Outline(Import(table)), "A|1B|1;1¶");
}

// Each case stands between two paragraphs, so a mark too many or too few shows up next to a
// parenthesis. Tables and rows without cells vanish, but a cell without content still leaves its
// row's end. Rows and cells out of place are dropped with their text, whereas paragraphs and
// tables inside tcBorders are kept.
TEST(Tables, ImportWhatTheyHoldAndLeaveTheTextAroundThemAlone) {
  const std::string inner = Tbl(TextRow("b"));
  const std::pair<std::string, std::string> cases[] = {
      {Tbl(""), ""},
      {Tbl(Row("")), ""},
      {Tbl(Row(Cell("", ""))), ";1"},
      {Tbl(TextRow("abc") + Row("") + TextRow("d"), "", {100}), "a|1b|1c|1;1d|1;1"},
      {Holding(Para("a") + inner + Para("c")), "a¶1b|2;2c|1;1"},
      // A cell that does not end in a paragraph of its own is given one.
      {Holding(inner), "b|2;2|1;1"},
      {Holding(Bookmark(1, "m", "")), "|1;1"},
      {Holding(Para("a") + Tbl("")), "a|1;1"},
      {Tbl(Row(Cell("", Para("a")) + Cell("", Tbl("")))), "a|1|1;1"},
      {Holding(P(R("a"), "<w:sectPr/>") + P(R("b"), "<w:sectPr/>")), "a¶1b|1;1"},
      {Tbl(Row(Cell(Tag("tcBorders", inner + Para("a")), Para("c")))), "b|2;2a¶1c|1;1"},
      // Neither rows nor cells count outside their places, nor anything else in these.
      {TextRow("a") + Cell(), ""},
      {Tbl(Cell() + inner + Tag("body", TextRow("c")) + TextRow("a")), "a|1;1"},
      {Holding(TextRow("b") + Cell() + Para("a")), "a|1;1"},
  };
  for (const auto& [xml, outline] : cases) {
    EXPECT_EQ(Outline(Import(Para("(") + xml + Para(")"))), "(¶" + outline + ")¶") << xml;
  }
}

// With the properties and grid ahead of the rows, rows can be imported as they arrive; with them
// at the end, they can't yet be laid out. Both orders must give the same JSON.
TEST(Tables, ArriveAlikeWhetherOrNotTheirRowsAreImportedAsTheyAreRead) {
  const std::string borders = Tag("tcBorders", "<w:top w:val='single'/><w:bottom w:val='double'/>");
  const std::string style =
      TableStyle("T", Tag("tblStylePr", Tag("tcPr", borders), "w:type='firstCol'"));
  const std::string row = Row(Cell("<w:cnfStyle w:firstColumn='1'/>"));
  // Enough rows that the reader hands them over in several parts.
  std::string rows = Bookmark(1, "m", row) + Tag("sdt", Tag("sdtContent", row));
  constexpr size_t kRows = 20;
  for (size_t i = 2; i < kRows; ++i) rows += row;
  const std::string head = Tag("tblPr", Val("tblStyle", "T")) + Tag("tblGrid", Width("gridCol", 9));

  const auto doc = Import(Styled(style, Tag("tbl", head + rows)));
  EXPECT_EQ(doc.Json(), Import(Styled(style, Tag("tbl", rows + head))).Json());
  const auto bags = RowBags(doc);
  ASSERT_EQ(bags.size(), kRows);
  for (size_t i = 0; i < bags.size(); ++i) {
    // The style's top border goes to the first row alone and its bottom border to the last, which
    // is known as the last only when the table ends.
    EXPECT_EQ(CellBag(bags[i]).Has(cell::kTopBorder), i == 0) << i;
    EXPECT_EQ(CellBag(bags[i]).Has(cell::kBottomBorder), i == kRows - 1) << i;
  }
}

TEST(Tables, GiveRowsWithoutPropertiesTheEdgesOfTheirOwnCells) {
  // Builds the tr by hand, with nothing in it but a cell.
  const auto row = [](int width) { return Tag("tr", Cell(Width("tcW", width))); };
  const auto bags = RowBags(Import(Tbl(row(1000) + row(1000) + row(2000) + row(1000))));
  ASSERT_EQ(bags.size(), 4U);
  // There is no grid, so a width of 1000 ends at 1000 - 108 = 892. The wider third row must not
  // affect the one after it.
  for (const auto& [index, end] : {std::pair{0, 892}, {1, 892}, {2, 1892}, {3, 892}}) {
    EXPECT_THAT(Edges(bags[index]), ElementsAre(-108, end)) << index;
    EXPECT_EQ(bags[index].Get(table::kWidth), static_cast<uint32_t>(end + 108)) << index;
  }
  // Rows 0 and 1 look the same, yet each has a cells object of its own.
  EXPECT_NE(bags[0].Get(table::kCells), bags[1].Get(table::kCells));
}

// The rows repeat, shorten, return to an earlier shape, change one width in the middle and gain a
// cell, so that cells wrongly carried over from a neighbour would show.
TEST(Tables, GiveEachRowTheCellsOfItsOwnWhereAlikeRowsShareThem) {
  const auto row = [](const std::vector<int>& widths) {
    std::string cells;
    for (const int width : widths) cells += Cell(Width("tcW", width));
    return Row(cells);
  };
  const std::vector<std::vector<int>> rows{{1, 2, 3}, {1, 2, 3},    {1, 2}, {1, 2, 3},
                                           {1, 4, 3}, {1, 4, 3, 5}, {1}};
  std::string xml;
  for (const auto& widths : rows) xml += row(widths);
  const auto bags = RowBags(Import(Tbl(xml)));
  ASSERT_EQ(bags.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const NCellProps* cells = bags[i].Get(table::kCells);
    std::vector<int> widths;
    // A row without cells yields an empty list, which fails the comparison below instead of
    // crashing.
    for (size_t k = 0; cells && k < cells->Count(); ++k) {
      widths.push_back(static_cast<int>(cells->GetBag(k).Get(cell::kGridWidth)));
    }
    EXPECT_EQ(widths, rows[i]) << i;
  }
}

TEST(Tables, ThatAreCutOffKeepTheirCompleteRows) {
  const std::string table = Tbl(TextRow("a") + TextRow("b") + TextRow("#"), "", {9});
  const std::string xml = Root("w:document", Tag("body", table));
  Imported doc;
  // The file is cut just before the #, in the text of the third row. The import reports failure,
  // but the two rows completed by then stay and the unfinished one leaves nothing.
  EXPECT_EQ(doc.TryImport(Package().File(Package::kMainPart, xml.substr(0, xml.rfind('#')))),
            E_FAIL);
  EXPECT_EQ(Outline(doc), "a|1;1b|1;1¶");
}

TEST(Tables, KeepTrackedBlocksInTheirCells) {
  const auto doc = Import(Holding(Tag("ins", Para("a"), "w:author='Ann'") + Para("b")));
  EXPECT_EQ(Outline(doc), "a¶1b|1;1¶");
  EXPECT_TRUE(doc.RunBag(0).Has(run::kRevision));
  EXPECT_FALSE(doc.RunBag(2).Has(run::kRevision));
}

TEST(Tables, KeepRowsAndCellsInsideTrackedContainers) {
  const std::string cells = Cell("", Para("b")) + Tracked("moveTo", "Bob", Cell("", Para("c")));
  const auto doc =
      Import(Tbl(Tracked("ins", "Ann", TextRow("a")) + Row(cells) + TextRow("d"), "", {9}));
  EXPECT_EQ(Outline(doc), "a|1;1b|1c|1;1d|1;1¶");
  for (const Position position : {0, 3, 5, 8}) {
    // The positions are those of a, b, c and d. Ann's ins covers the whole first row and Bob's
    // moveTo only the cell with c, so neither reaches b or d.
    EXPECT_EQ(doc.RunBag(position).Has(run::kRevision), position == 0 || position == 5);
  }
}

// Properties outside a paragraph build up until the next one: the second set overrides the first,
// giving a left indent of 2, and the paragraph's own right indent of 3 beats both. Bold goes to
// the mark at position 1. Positions 2 and 5, the b and the c, show that the sets are used once and
// that those at the cell's end don't leave it.
TEST(Tables, LayLoosePropertiesUnderTheNextParagraphOfTheCell) {
  const std::string loose = PPr("<w:keepNext/><w:ind w:left='1' w:right='1'/>" + RPr("<w:b/>")) +
                            PPr("<w:ind w:left='2' w:right='2'/>");
  const auto doc =
      Import(Holding(loose + P(R("a"), "<w:ind w:right='3'/>") + Para("b") + loose) + Para("c"));
  EXPECT_EQ(doc.ParagraphBag(0).Find(paragraph::kKeepWithNext), true);
  EXPECT_EQ(doc.ParagraphBag(0).Find(paragraph::kLeftIndent), 2);
  EXPECT_EQ(doc.ParagraphBag(0).Find(paragraph::kRightIndent), 3);
  EXPECT_EQ(doc.RunBag(1).Find(run::kBold), true);
  for (const Position later : {2, 5}) {
    EXPECT_FALSE(doc.ParagraphBag(later).Has(paragraph::kKeepWithNext));
  }
}

TEST(Tables, TakeAChunkIntoTheCell) {
  const auto withChunk = [](const std::string& chunk) {
    const std::string cell = Cell("", "<w:altChunk r:id='c'/>");
    return Outline(Import(Package(Tbl(Row(cell + Cell())))
                              .File("word/c.bin", Package(chunk).Build())
                              .Link("c", "aFChunk", "c.bin")));
  };
  // The chunk's last paragraph becomes the end of the cell.
  EXPECT_EQ(withChunk(P(R("a"), "<w:sectPr/>") + Para("b")), "a¶1b|1x|1;1¶");
  // A chunk that is a table nests at depth 2, and the cell gets an end of its own after it.
  EXPECT_EQ(withChunk(Tbl(TextRow("a"))), "a|2;2|1x|1;1¶");
}

// A cell's last paragraph is written as its end; one that a control closes after is changed so
// later, and only with the host's switch off.
TEST(Tables, MarkCellEndsWithTheHostsSwitchOff) {
  Imported doc;
  auto& hostSwitch = doc.Host().Get<host::HostSwitch>();
  // Turns the switch on, so that the import has to turn it off for the change and back on
  // afterwards.
  hostSwitch.Toggle();
  std::vector<bool> states;
  const host::CallGate gate([&](std::string_view operation) {
    if (operation == "SetParagraphBag") states.push_back(hostSwitch.IsOn());
    return S_OK;
  });
  doc.Import(Package(Tbl(Row(Cell("", Para("a")) + Cell("", Sdt(Para("b")))))));
  // Just one paragraph is changed later, the b with its control; the a was written as a cell end
  // at once.
  EXPECT_THAT(states, ElementsAre(false));
  EXPECT_TRUE(hostSwitch.IsOn());
  EXPECT_EQ(Outline(doc), "a|1{3}b{4}|1;1¶");
}

TEST(Tables, WriteNothingInAContentOnlyImport) {
  NTxCaptureObject capture;
  const auto doc = Import(Package(Holding(P(R("a", "<w:b/>")))),
                          {.mode = mode::kContentOnly, .capture = &capture});
  // No text or marks are written, yet the run's bold reaches the capture object.
  EXPECT_EQ(doc.MainText(), "");
  EXPECT_EQ(capture.runBag.Find(run::kBold), true);
}

}  // namespace
}  // namespace inlet::test
