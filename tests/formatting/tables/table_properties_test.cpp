/*
 * Imports tables with direct formatting and checks the row and cell bags, partly by raw property
 * ID, so that a changed ID or encoding is noticed even if the named constants change with it. Row
 * values may come from the table, from the row's exception (tblPrEx) or from the row itself, and
 * the later of these wins. The last tests cover tracked changes, where a row's parent bag holds
 * the former state.
 */
#include <gmock/gmock.h>

#include "support/bag_values.h"
#include "support/own_product.h"
#include "support/tables.h"

namespace inlet::test {
namespace {

using lum::NPropertyBagRef;
using testing::ElementsAre;

// The exception stands in for the table's properties in this one row. Both elements are written
// even when empty.
std::string RowWith(const std::string& exception, const std::string& properties = "") {
  return Tag("tr", Tag("tblPrEx", exception) + Tag("trPr", properties) + Cell());
}

// An empty value beside an ID means that the bag must not hold that property. An exact height has
// the top bit set over the twips: 400 is 0x190 and becomes 0x80000190. With the rule auto, or with
// no value, the height is 0. In the margins the exception's start 4 replaces the table's left 2,
// and a width in percent counts as 0. A named position such as right replaces the offset 9 beside
// it.
TEST(RowProperties, ReachTheHostUnderItsIds) {
  const struct {
    std::string table, exception, row;
    Values values;
  } cases[] = {
      {"", "", "<w:trHeight w:val='400' w:hRule='exact'/>", {{0xE000005D, 0x80000190}}},
      {"", "", "<w:trHeight w:val='400' w:hRule='auto'/>", {{0xE000005D, 0}}},
      {"", "", "<w:trHeight w:hRule='exact'/>", {{0xE000005D, 0}}},
      {"",
       "",
       "<w:trHeight w:val='400'/><w:tblHeader/><w:cantSplit w:val='0'/>",
       {{0xE000005D, 400}, {0xE000005F, 1}, {0xE000005E, 0}, {0xE0000054, {}}}},
      {Tag("tblCellMar", Width("top", 1) + Width("left", 2) + Width("end", 3, "pct")) +
           "<w:bidiVisual/>",
       Tag("tblCellMar", Width("start", 4)) + Val("bidiVisual", "0"),
       "",
       {{0xE0000062, 1}, {0xE0000060, 4}, {0xE0000061, 0}, {0xE0000063, 0}, {0xE0000068, 0}}},
      {"<w:tblpPr w:tblpY='300'/>",
       "",
       "",
       {{0xE0000051, 0x00020000}, {0xE0000053, 300}, {0xE0000052, {}}}},
      {"<w:tblpPr w:vertAnchor='page' w:horzAnchor='margin' w:tblpX='9' w:tblpXSpec='right' "
       "w:tblpYSpec='center' w:leftFromText='1' w:rightFromText='2' w:topFromText='3' "
       "w:bottomFromText='4'/>",
       "",
       "",
       {{0xE0000051, 0x02000000},
        {0xE0000052, 0x8002},
        {0xE0000053, 0x8003},
        {0xE0000057, 1},
        {0xE0000058, 2},
        {0xE0000059, 3},
        {0xE000005A, 4}}},
      {Val("tblOverlap", "never"), "", "", {{0xE0000067, 0}, {0xE0000051, {}}}},
  };
  for (const auto& [table, exception, row, values] : cases) {
    const auto doc = Import(Tbl(RowWith(exception, row), table));
    EXPECT_TRUE(Holds(RowBags(doc).at(0), values)) << table << exception << row;
  }
}

// Expected values come from importing a paragraph with the same w:jc, so the test needs no numbers
// of its own and ties both conversions together.
TEST(RowProperties, TakeTheAlignmentOfTheRowThenTheExceptionThenTheTable) {
  const auto alignment = [](const std::string& table, const std::string& rows) {
    // Looks at the last row, which lets the final case see what earlier rows hand down.
    return RowBags(Import(Tbl(rows, table))).back().Find(table::kAlignment);
  };
  const auto ofParagraph = [](const std::string& properties) {
    return Import(P("", properties)).ParagraphBag(0).Find(paragraph::kAlignment);
  };
  const std::string center = Val("jc", "center");
  const std::string end = Val("jc", "end");
  const std::string start = Val("jc", "start");
  EXPECT_EQ(alignment(start, RowWith(center, end)), ofParagraph(end));
  EXPECT_EQ(alignment(start, RowWith(center)), ofParagraph(center));
  EXPECT_EQ(alignment("<w:bidiVisual/>" + center, RowWith("")), ofParagraph(center));
  // Without an alignment, a right-to-left table lies at its start edge, just as a right-to-left
  // paragraph does.
  EXPECT_EQ(alignment("<w:bidiVisual/>", RowWith("")), ofParagraph("<w:bidi/>" + start));
  // An exception hands its direction down to the rows below it.
  EXPECT_EQ(alignment(end, RowWith("<w:bidiVisual/>") + RowWith("") + RowWith("")),
            ofParagraph("<w:bidi/>" + end));
}

// Borders are merged one side at a time: the exception replaces the top (24 eighths of a point, 60
// twips), while the table's bottom (16, so 40 twips) remains.
TEST(RowProperties, GatherBordersSideBySide) {
  const auto side = [](const std::string& name, const std::string& size) {
    return "<w:" + name + " w:val='single' w:sz='" + size + "'/>";
  };
  const auto doc =
      Import(Tbl(RowWith(Tag("tblBorders", side("top", "24")) + Width("tblCellSpacing", 7),
                         Width("tblCellSpacing", 15)),
                 Tag("tblBorders", side("top", "8") + side("bottom", "16")) +
                     "<w:shd w:val='clear' w:fill='112233'/>"));
  const std::string row = "/stories/0/paragraphs/1/properties/";
  EXPECT_EQ(doc.Json(row + "tableBorders/top/width"), "60");
  EXPECT_EQ(doc.Json(row + "tableBorders/bottom/width"), "40");
  EXPECT_EQ(doc.Json(row + "tableBorders/left/style"), "0");
  // The row's 15 beats the exception's 7, and the host's value is twice the one in the file.
  EXPECT_EQ(doc.Json(row + "cellSpacing"), R"({"horizontal":30,"vertical":30})");
  EXPECT_THAT(doc.Json(row + "tableShading/fill"), testing::HasSubstr("112233"));
}

// A w:vMerge without a value continues a merge (2), while restart begins one (1). w:hMerge leaves
// no trace under the same ID. A margin in percent is stored as 0, but one that is not given stays
// absent.
TEST(CellProperties, ReachTheHostUnderItsIds) {
  const std::pair<std::string, Values> cases[] = {
      {"<w:vMerge/>" + Val("vAlign", "both"), {{0xE0000004, 2}, {0xE0000005, 3}}},
      {Val("vMerge", "restart") + Val("textDirection", "tbRl"), {{0xE0000004, 1}, {0xE0000006, 5}}},
      {Val("textDirection", "tbRlV") + Val("hMerge", "continue"),
       {{0xE0000006, 13}, {0xE0000004, {}}}},
      {Width("tcW", 2500, "pct"), {{0xE0000019, 2500}}},
      {Tag("tcMar", Width("top", 100) + Width("right", 5) + Width("bottom", 5, "pct")),
       {{0xE000000B, 100}, {0xE000000A, 5}, {0xE000000C, 0}, {0xE0000009, {}}}},
  };
  for (const auto& [xml, values] : cases) {
    const auto doc = Import(Tbl(Row(Cell(xml))));
    EXPECT_TRUE(Holds(CellBag(RowBags(doc).at(0)), values)) << xml;
  }

  const auto doc =
      Import(Tbl(Row(Cell(Tag("tcBorders", "<w:tl2br w:val='single'/><w:end w:val='double'/>")))));
  const NPropertyBagRef bag = CellBag(RowBags(doc).at(0));
  EXPECT_TRUE(bag.FindPropertyValue(0x11) && bag.FindPropertyValue(0x10));
  EXPECT_FALSE(bag.FindPropertyValue(0x12) || bag.FindPropertyValue(0x0D));
}

// All three cells begin with the same tcPr. If they share a bag, the second tcPr must not write
// into it, or the width 700 would show in the neighbours as well.
TEST(CellProperties, OfASecondTcPrLieOverTheFirstsInThatCellAlone) {
  const std::string first = Val("vAlign", "center");
  const std::string twice =
      Tag("tc", Tag("tcPr", first) + Tag("tcPr", Width("tcW", 700)) + Para("x"));
  const auto doc = Import(Tbl(Row(Cell(first) + twice + Cell(first))));
  const NPropertyBagRef row = RowBags(doc).at(0);
  for (const size_t index : {0, 1, 2}) {
    EXPECT_EQ(CellBag(row, index).Find(cell::kVerticalAlignment), cell::VerticalAlignment::Center);
    EXPECT_EQ(CellBag(row, index).Get(cell::kGridWidth), index == 1 ? 700 : 0) << index;
  }
}

// The same package is imported twice, and the diagonals appear just when it is marked as the
// product's own. The first diagonal has neither an end nor a line and is dropped, which leaves a
// count of 1.
TEST(CellProperties, HaveCustomDiagonalsOnlyInTheProductsOwnDocuments) {
  Package package(Tbl(Row(Cell(Extension(
      "<o:diagonals><o:diagonal start='1'/>"
      "<o:diagonal start='15000' end='32500' w:val='single' w:sz='8'/></o:diagonals>")))));
  EXPECT_FALSE(CellBag(RowBags(Import(package)).at(0)).Has(cell::kDiagonals));

  const auto doc = Import(AsOwnProduct(package));
  const std::string bag = "/stories/0/paragraphs/1/properties/cells/0/";
  EXPECT_EQ(doc.Json(bag + "diagonalCount"), "1");
  // The ten-thousands pick the side as a bit and the rest is a percentage along it: 15000 gives 1
  // and 5000, so side 2 at 50; 32500 gives 3 and 2500, so side 8 at 25.
  EXPECT_EQ(doc.Json(bag + "diagonals/0/start"), R"({"side":2,"offset":50})");
  EXPECT_EQ(doc.Json(bag + "diagonals/0/end"), R"({"side":8,"offset":25})");
  EXPECT_EQ(doc.Json(bag + "diagonals/0/line/width"), "20");
}

// One changed cell is enough to give the whole row a former state. The former first cell spans the
// columns 100 and 200, so its right edge lies at -108 + 300 = 192.
TEST(TableChanges, KeepAFormerCellEvenInAnUnchangedRow) {
  const std::string change = Tag("tcPrChange", Tag("tcPr", Val("gridSpan", "2")), "w:author='Ann'");
  const auto doc = Import(Tbl(
      Row(Cell(Val("vAlign", "center") + change) + Cell(), "<w:cantSplit/>"), "", {100, 200, 400}));
  const NPropertyBagRef row = RowBags(doc).at(0);
  const NPropertyBagRef former = row.GetParentBag();
  EXPECT_THAT(Edges(row), ElementsAre(-108, -8, 192));
  EXPECT_THAT(Edges(former), ElementsAre(-108, 192, 392));
  EXPECT_TRUE(CellBag(row).Has(cell::kVerticalAlignment));
  // The former cell is reached through the row's parent bag; the cell's bag has no parent of its
  // own.
  EXPECT_FALSE(CellBag(row).GetParentBag());
  // The tcPrChange lists the former properties in full, so the centring it omits was not there
  // before.
  EXPECT_FALSE(CellBag(former).Has(cell::kVerticalAlignment));
  EXPECT_TRUE(Holds(former, {{0xE000005E, 1}, {0xE0000006, 2}, {0xE0000007, 0x20001}}));
}

// The former row uses the former indent and column. Edges start at the indent less 108, so an
// indent of 108 gives 0, and the old column ends at 300.
TEST(TableChanges, LayTheFormerRowOutOnTheFormerGridAndKeepOnlyTheDifferences) {
  const std::string grid =
      Tag("tblGrid",
          Width("gridCol", 100) + Tag("tblGridChange", Tag("tblGrid", Width("gridCol", 300))));
  const std::string before = Width("tblInd", 108) + "<w:tblpPr w:tblpX='5'/>";
  const std::string row =
      Row(Cell(), "<w:cantSplit/>" + Tag("trPrChange", Tag("trPr", "<w:cantSplit/><w:tblHeader/>"),
                                         "w:author='Ann'"));
  const auto doc =
      Import(Tag("tbl", Tag("tblPr", Tag("tblPrChange", Tag("tblPr", before))) + grid + row));
  const NPropertyBagRef bag = RowBags(doc).at(0);
  EXPECT_THAT(Edges(bag.GetParentBag()), ElementsAre(0, 300));
  EXPECT_TRUE(Holds(bag.GetParentBag(), {{0xE0000052, 5}, {0xE000005E, 1}, {0xE000005F, 1}}));
  // cantSplit (0xE000005E) is the same before and after, so it is held just by the parent. The
  // header flag (0xE000005F) was on and now is not, so the row needs an explicit 0 to override it.
  EXPECT_TRUE(Holds(bag, {{0xE0000052, {}}, {0xE000005E, {}}, {0xE000005F, 0}, {0xE000005C, 100}}));
  EXPECT_TRUE(bag.Has(paragraph::kChange));
}

}  // namespace
}  // namespace inlet::test
