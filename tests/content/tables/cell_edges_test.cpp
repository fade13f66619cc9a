/*
 * Checks where the import puts the edges of a table row's cells, in twips, from the grid,
 * preferred widths, indent, margins and borders in the file. Each test imports a table, takes row
 * properties with RowBags and compares their edges or widths. A row of n cells has n + 1 edges,
 * the first being the row's start.
 */
#include <climits>

#include <gmock/gmock.h>

#include "support/tables.h"

namespace inlet::test {
namespace {

using testing::ElementsAre;

std::string Span(int64_t columns) { return Val("gridSpan", std::to_string(columns)); }
std::string Wide(int twips) { return Cell(Width("tcW", twips)); }

std::string LeftBorder(std::string_view name, const std::string& style, int eighths) {
  return Tag(name, "<w:left w:val='" + style + "' w:sz='" + std::to_string(eighths) + "'/>");
}

// With the default margin of 108 the first row starts at 0 - 108 + 1000 = 892, after one skipped
// column, and its span of 2 adds 1200 + 1500 to give 3592. A span of 0 counts as 1 and a negative
// gridBefore as 0. A cell without content gets no edge and uses up no column.
TEST(CellEdges, FollowTheGridTheIndentAndTheFirstCellsMargin) {
  const std::vector grid{1000, 1200, 1500};
  const std::string margin = Tag("tblCellMar", Width("left", 50));
  const std::pair<std::string, std::vector<int32_t>> cases[] = {
      {Tbl(Row(Cell(Span(2)), Val("gridBefore", "1")), "", grid), {892, 3592}},
      {Tbl(Row(Cell(Span(0)) + Wide(1), Val("gridBefore", "-1")), "", grid), {-108, 892, 2092}},
      {Tbl(Row(Cell(), Val("gridBefore", "1") + Width("wBefore", 8)), "", grid), {-100, 1100}},
      {Tbl(Row(Cell(), Width("wBefore", 8, "pct")), "", grid), {-108, 892}},
      {Tbl(Row(Cell("", "") + Cell()), "", grid), {-108, 892}},
      {Tbl(Row(Cell()), Width("tblInd", 500) + margin, grid), {450, 1450}},
      {Tbl(Row(Cell(Tag("tcMar", Width("start", 7)))), margin, grid), {-7, 993}},
      {Tbl(Row(Cell()), Width("tblCellSpacing", 15) + LeftBorder("tblBorders", "single", 8), grid),
       {-158, 842}},
      // Cells without a width share what is left.
      {Tbl(Row(Wide(1000) + Cell() + Wide(1000)), Width("tblW", 5000)), {-108, 892, 3892, 4892}},
      {Tbl(Row(Cell() + Wide(1000) + Cell()), Width("tblW", 2001)), {-108, 392, 1392, 1892}},
      {Tbl(Row(Wide(1000) + Cell()), Width("tblW", 1000)), {-108, 892, 1252}},
      {Tbl(Row(Cell()), Width("tblW", 5000, "pct")), {-108, 252}},
      // Past the grid's end, and past what a number holds.
      {Tbl(Row(Cell(Span(INT_MAX)) + Cell(Span(INT_MAX))), "", grid), {-108, 3592, 3952}},
      {Tbl(Row(Cell(), Val("gridBefore", "2147483647")), "", grid), {3592, 3952}},
      {Tbl(TextRow("ab"), "", {INT_MAX, INT_MAX}), {-108, INT_MAX - 108, INT_MAX}},
      {Tbl(Row(Cell("", "")), "", grid), {}},
  };
  for (const auto& [xml, edges] : cases) EXPECT_EQ(Edges(RowBags(Import(xml)).at(0)), edges) << xml;
}

// A size of 8 eighths is one point, or 20 twips, so a single line starts at 10; a double one is
// three times as wide and starts at 30. The cell's border counts here, not the table's of 80
// eighths.
TEST(CellEdges, OfANestedTableStartInTheMiddleOfItsBorder) {
  const struct {
    std::string style;
    int eighths;
    int start;
  } cases[] = {{"nil", 8, 0},
               {"single", 8, 10},
               {"double", 8, 30},
               {"triple", 8, 50},
               {"thinThickSmallGap", 8, 25},
               {"thinThickThinLargeGap", 8, 50},
               {"doubleWave", 8, 55},
               {"threeDEmboss", 8, 25},
               {"threeDEmboss", 24, 60}};
  for (const auto& [style, eighths, start] : cases) {
    const std::string inner = Tbl(Row(Cell(LeftBorder("tcBorders", style, eighths))),
                                  LeftBorder("tblBorders", "single", 80), {800});
    const auto rows = RowBags(Import(Tbl(Row(Cell("", inner + Para("y"))))));
    // The nested row ends before the one around it and so comes first; 0x20002 has a depth of 2 in
    // its low part.
    EXPECT_EQ(rows.at(0).Find(paragraph::kNesting), 0x20002U);
    EXPECT_THAT(Edges(rows.at(0)), ElementsAre(start, start + 800)) << style;
  }
}

TEST(CellEdges, AllRowsAreIndentedLikeTheFirst) {
  const std::string other = Tag("tr", Tag("tblPrEx", Width("tblInd", 900)) + Cell());
  const auto rows = RowBags(Import(Tbl(Row(Cell()) + other, Width("tblInd", 208), {1000})));
  // The first row's indent gives 208 - 108 = 100 for both; the 900 that the second row asks for is
  // ignored.
  EXPECT_THAT(Edges(rows.at(1)), ElementsAre(100, 1100));
}

// Opening a file settles the widths from the grid, here 700, and drops the preferred ones. An
// insert keeps the file's own instead: 0x9C4 in the cell's width is the 2500 of its percentage,
// under a high bit that marks the unit. The indent is stored in neither mode.
TEST(CellEdges, ReplaceThePreferredWidthsExceptInAnInsert) {
  const Package package(
      Tbl(Row(Cell(Width("tcW", 2500, "pct")), Width("wAfter", 9)),
          Width("tblW", 0, "auto") + Width("tblInd", 9) + "<w:tblLayout w:type='fixed'/>", {700}));
  const auto opened = RowBags(Import(package)).at(0);
  EXPECT_EQ(opened.Find(table::kWidth), 700U);
  EXPECT_EQ(CellBag(opened).Find(cell::kWidth), 700U);
  EXPECT_FALSE(opened.Has(table::kAutoLayout) || opened.Has(table::kWidthAfter));

  const auto inserted = RowBags(Import(package, {.mode = mode::kInsert})).at(0);
  EXPECT_EQ(inserted.Find(table::kWidth), 0x40000000U);
  EXPECT_EQ(CellBag(inserted).Find(cell::kWidth), 0x800009C4U);
  EXPECT_EQ(inserted.Find(table::kAutoLayout), false);
  EXPECT_EQ(inserted.Find(table::kWidthAfter), 9U);
  EXPECT_FALSE(opened.Has(table::kIndent) || inserted.Has(table::kIndent));
}

}  // namespace
}  // namespace inlet::test
