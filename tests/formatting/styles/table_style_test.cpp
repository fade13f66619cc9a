/*
 * Builds small packages whose table styles hold regions, imports them and checks what reaches the
 * row, cell, paragraph and run bags. The helpers write the XML, and CellBorders folds a document's
 * cell borders into one string, so that a single comparison shows how a region's sides were shared
 * out. A region applies where a w:cnfStyle on the row or in a cell names it, so the tests name
 * regions there, not by placing a row first or last. Text is read back by position: a default cell
 * takes two positions and the end of a row one, so after three cells the second row begins at 7.
 */
#include "platform/host/properties/cell.h"
#include "platform/host/properties/run.h"
#include "support/tables.h"

namespace inlet::test {
namespace {

// The type is the name a style gives its region, such as seCell. Cells name the same region
// differently, here lastRowLastColumn, so a test has to pair the two names correctly.
std::string Region(std::string_view type, const std::string& content) {
  return Tag("tblStylePr", content, "w:type='" + std::string(type) + "'");
}

/// The w:cnfStyle that names the regions, by their attributes.
std::string In(std::initializer_list<std::string_view> regions) {
  std::string xml = "<w:cnfStyle";
  for (const std::string_view region : regions) xml += " w:" + std::string(region) + "='1'";
  return xml + "/>";
}

// What is passed as more lands beside the style's name in the table's own properties, so it can
// carry a tblLook, direct borders or a tblPrChange.
std::string Table(std::string_view style, const std::string& rows, const std::string& more = "") {
  return Tbl(rows, Val("tblStyle", style) + more);
}

/// An undefined "Normal" would hold the default font size from the start, and so beat a table's.
Package WithNormal(const std::string& styles, const std::string& body) {
  return Styled(ParagraphStyle("Normal") + styles, body);
}

/// Each side is told by its width, given in units of 20 twips.
std::string Borders(std::string_view name,
                    std::initializer_list<std::pair<std::string, int>> sides) {
  std::string xml;
  for (const auto& [side, width] : sides) {
    // w:sz counts eighths of a point and a point is 20 twips: width 3 is written as 24, is
    // imported as 60 twips and is printed by CellBorders as 3 again.
    xml += "<w:" + side + " w:val='single' w:sz='" + std::to_string(8 * width) + "'/>";
  }
  return Tag(name, xml);
}

/// For each cell six digits, the widths at the left, top, right, bottom, insideH and insideV.
std::string CellBorders(const Imported& doc) {
  std::string digits;
  for (const lum::NPropertyBagRef& row : RowBags(doc)) {
    const NCellProps& cells = *row.Get(table::kCells);
    for (size_t i = 0; i < cells.Count(); ++i) {
      for (const auto& side :
           {cell::kLeftBorder, cell::kTopBorder, cell::kRightBorder, cell::kBottomBorder,
            cell::kInsideHorizontal, cell::kInsideVertical}) {
        const TableBorderRecord* border = cells.GetBag(i).Get(side);
        // A dash stands for a border the cell does not hold. Widths have to stay below 10 units,
        // or a cell would take more than six characters.
        digits += border ? std::to_string(border->width / 20) : "-";
      }
      digits += i + 1 < cells.Count() ? " " : ";";
    }
  }
  return digits;
}

// The regions sit two styles up, in C, and reach the table through A and B. Both rows have the
// same cells, but the second names no region: although it is the last row and tblLook asks for
// lastRow, it stays plain.
TEST(TableStyles, AppliesAnInheritedRegionWhereTheRowNamesIt) {
  const std::string header =
      RPr("<w:b/>") + Tag("tcPr", Borders("tcBorders", {{"left", 1}, {"insideV", 2}}));
  const std::string cells = Cell() + Cell() + Cell();
  const auto doc =
      Import(Styled(TableStyle("A", Val("basedOn", "B")) + TableStyle("B", Val("basedOn", "C")) +
                        TableStyle("C", Region("firstRow", header) + Region("lastRow", header)),
                    Table("A", Row(cells, Val("cnfStyle", "100000000000")) + Row(cells),
                          "<w:tblLook w:firstRow='1' w:lastRow='1'/>")));

  for (const Position position : {0, 2, 4}) EXPECT_EQ(doc.RunBag(position).Find(run::kBold), true);
  for (const Position position : {7, 9, 11}) EXPECT_FALSE(doc.RunBag(position).Has(run::kBold));
  EXPECT_EQ(CellBorders(doc), "1-2--2 --2--2 -----2;------ ------ ------;");
  // The row refers to the style the table names, not to C, where the formatting was found.
  EXPECT_EQ(RowBags(doc)[0].Get(table::kTableStyle), &StyleOf(doc, "A"));
}

// The rows have the same cells and differ just in the region they name. Bags shared between rows
// that look alike would spread the header's borders to the others, or lose them. The named row is
// the second, which shows again that the position does not decide.
TEST(TableStyles, GiveAlikeRowsAndCellsInDifferentRegionsTheirOwnBags) {
  const std::string header = Tag("tcPr", Borders("tcBorders", {{"left", 1}, {"insideV", 2}})) +
                             Tag("trPr", "<w:tblHeader/>");
  const std::string style = TableStyle("T", Region("firstRow", header));
  const std::string look = "<w:tblLook w:firstRow='1'/>";
  const std::string cells = Cell() + Cell() + Cell();
  const auto doc = Import(Styled(
      style,
      Table("T", Row(cells) + Row(cells, Val("cnfStyle", "100000000000")) + Row(cells) + Row(cells),
            look)));
  EXPECT_EQ(CellBorders(doc),
            "------ ------ ------;1-2--2 --2--2 -----2;------ ------ ------;"
            "------ ------ ------;");

  // Rows without properties of their own belong to the regions that their cells name.
  const std::string plain = Tag("tr", Cell());
  // The region is named inside the cell, yet its tblHeader has to reach the row.
  const std::string named = Tag("tr", Cell(In({"firstRow"})));
  const auto rows = RowBags(Import(Styled(style, Table("T", plain + named + plain + plain, look))));
  ASSERT_EQ(rows.size(), 4U);
  for (const size_t index : {0, 1, 2, 3}) {
    EXPECT_EQ(rows[index].Has(table::kHeaderRow), index == 1) << index;
  }
}

// Both cells of both rows name the region, and each side has its own digit, so the result tells
// where every line came from. Borders directly in the style give just their inside lines (5 and
// 6), those of wholeTable give none, and a corner keeps all six as written.
TEST(TableStyles, GivesEachCellItsShareOfARegionsBorders) {
  const std::string all = Tag(
      "tcPr",
      Borders(
          "tcBorders",
          {{"left", 1}, {"top", 2}, {"right", 3}, {"bottom", 4}, {"insideH", 5}, {"insideV", 6}}));
  const struct {
    std::string style;
    std::string_view region;
    std::string_view borders;
  } cases[] = {
      {all, "firstRow", "----56 ----56;----56 ----56;"},
      {Region("wholeTable", all), "firstRow", "------ ------;------ ------;"},
      {Region("seCell", all), "lastRowLastColumn", "123456 123456;123456 123456;"},
      {Region("band2Horz", all), "evenHBand", "126446 -23446;126446 -23446;"},
      {Region("lastCol", all), "lastColumn", "123553 123553;1-3453 1-3453;"},
  };
  for (const auto& [style, region, borders] : cases) {
    const std::string row = Row(Cell(In({region})) + Cell(In({region})));
    const auto doc = Import(Styled(TableStyle("T", style), Table("T", row + row)));
    EXPECT_EQ(CellBorders(doc), borders) << style;
  }
}

// A and B hold the very same region text, but A also inherits bold and a left border from C. A
// result kept by the text alone would give one style the other's formatting. D has two tcPr in one
// region, and both the top border and the centring must survive.
TEST(TableStyles, KeepAlikeRegionsApartAndLayASecondCellFormattingOverTheFirst) {
  const std::string centred = Tag("tcPr", Val("vAlign", "center"));
  const std::string region = Region("firstRow", centred);
  const std::string styles =
      TableStyle("A", Val("basedOn", "C") + region) + TableStyle("B", region) +
      TableStyle("C", Region("firstRow",
                             RPr("<w:b/>") + Tag("tcPr", Borders("tcBorders", {{"left", 1}})))) +
      TableStyle("D",
                 Region("firstRow", Tag("tcPr", Borders("tcBorders", {{"top", 2}})) + centred));
  const std::string row = Row(Cell(In({"firstRow"})));
  const struct {
    std::string_view style;
    bool isBold;
    std::string_view borders;
  } cases[] = {{"A", true, "1-----;"}, {"B", false, "------;"}, {"D", false, "-2----;"}};
  for (const auto& [style, isBold, borders] : cases) {
    const auto doc = Import(Styled(styles, Table(style, row)));
    EXPECT_EQ(doc.RunBag(0).Has(run::kBold), isBold) << style;
    EXPECT_EQ(CellBorders(doc), borders) << style;
    EXPECT_EQ(CellBag(RowBags(doc)[0]).Find(cell::kVerticalAlignment),
              cell::VerticalAlignment::Center)
        << style;
  }
}

TEST(TableStyles, FindsTheFirstAndLastRowAmongRowsInAControl) {
  const std::string all = Tag(
      "tcPr",
      Borders(
          "tcBorders",
          {{"left", 1}, {"top", 2}, {"right", 3}, {"bottom", 4}, {"insideH", 5}, {"insideV", 6}}));
  const std::string row = Row(Cell(In({"lastColumn"})));
  const auto doc = Import(Styled(TableStyle("T", Region("lastCol", all)),
                                 Table("T", Tag("sdt", Tag("sdtContent", row + row + row)))));
  EXPECT_EQ(CellBorders(doc), "123553;1-3553;1-3453;");
}

TEST(TableStyles, LetsTheStrongestRegionWin) {
  // From the strongest; style i has the size i + 1, and the whole table the last.
  const std::pair<std::string_view, std::string_view> regions[] = {
      {"nwCell", "firstRowFirstColumn"}, {"neCell", "firstRowLastColumn"},
      {"swCell", "lastRowFirstColumn"},  {"seCell", "lastRowLastColumn"},
      {"firstRow", "firstRow"},          {"lastRow", "lastRow"},
      {"firstCol", "firstColumn"},       {"lastCol", "lastColumn"},
      {"band1Vert", "oddVBand"},         {"band2Vert", "evenVBand"},
      {"band1Horz", "oddHBand"},         {"band2Horz", "evenHBand"}};
  constexpr int kCount = std::size(regions);
  std::string style = SizePr(kCount + 1);
  std::string attributes;
  std::string cells = Cell();
  // Runs from the weakest region to the strongest and puts each new cell in front, so cell i names
  // region i and every weaker one. Cell 4, for example, names firstRow and the seven after it, and
  // must get size 5. The cell made before the loop names none and shows the whole table's size,
  // 13.
  for (int i = kCount - 1; i >= 0; --i) {
    style += Region(regions[i].first, SizePr(i + 1));
    attributes += " w:" + std::string(regions[i].second) + "='1'";
    cells = Cell("<w:cnfStyle" + attributes + "/>") + cells;
  }
  const auto doc = Import(WithNormal(TableStyle("T", style), Table("T", Row(cells))));
  // Cell i starts at position 2 * i. Sizes are written in half-points and held in twips, hence the
  // factor 10.
  for (int i = 0; i <= kCount; ++i) EXPECT_EQ(doc.RunBag(2 * i).Find(run::kFontSize), 10 * (i + 1));
}

// The single cell is both the left and the right corner. The row collects the row properties of
// both, while the cell takes its formatting from the stronger nwCell, so the bold of neCell is
// left out.
TEST(TableStyles, GivesARowBothCornersButACellOnlyOne) {
  const auto doc = Import(
      Styled(TableStyle("T", Region("nwCell", Tag("trPr", "<w:cantSplit/>")) +
                                 Region("neCell", Tag("trPr", "<w:tblHeader/>") + RPr("<w:b/>"))),
             Table("T", Row(Cell(In({"firstRowFirstColumn", "firstRowLastColumn"}))))));
  EXPECT_EQ(RowBags(doc)[0].Find(table::kCannotSplit), true);
  EXPECT_EQ(RowBags(doc)[0].Find(table::kHeaderRow), true);
  EXPECT_FALSE(doc.RunBag(0).Has(run::kBold));
}

// The styles form a ring, A on B on C on A, so the walk up the bases has to end by itself. A has
// table properties but no borders, so B is the nearest style with any. The direct bottom border is
// then laid over B's top.
TEST(TableStyles, TakesTheTablesBordersFromTheNearestStyleThatHasAny) {
  const auto borders = [](const std::string& side, int width) {
    return Tag("tblPr", Borders("tblBorders", {{side, width}}));
  };
  const std::string margin = Tag("tblPr", Tag("tblCellMar", "<w:left w:w='50' w:type='dxa'/>"));
  const auto doc = Import(Styled(
      TableStyle("A", Val("basedOn", "B") + margin + Region("firstRow", borders("right", 4)) +
                          Tag("tcPr", Val("textDirection", "btLr") + Val("vAlign", "center"))) +
          TableStyle("B", Val("basedOn", "C") + borders("top", 1)) +
          TableStyle("C", Val("basedOn", "A") + borders("left", 2)),
      Table("A", Row(Cell(), In({"firstRow"})), Borders("tblBorders", {{"bottom", 3}}))));

  const lum::NPropertyBagRef row = RowBags(doc)[0];
  const TableBordersRecord& sides = *row.Get(table::kBorders);
  EXPECT_EQ(+sides.top.width, 20);
  EXPECT_EQ(+sides.bottom.width, 60);
  // Neither C's left border, one style further up, nor the right border in A's region may show.
  EXPECT_EQ(sides.left.width + sides.right.width, 0);
  EXPECT_EQ(row.Find(table::kCellMarginLeft), 50);
  const lum::NPropertyBagRef cell = row.Get(table::kCells)->GetBag(0);
  // Of the style's own cell properties the vertical alignment is applied and the text direction is
  // not.
  EXPECT_EQ(cell.Find(cell::kVerticalAlignment), cell::VerticalAlignment::Center);
  EXPECT_FALSE(cell.Has(cell::kTextDirection));
}

// Table formatting is written into the paragraph and run bags, but left out wherever a style or
// list level sets the same property. An absent property below therefore means that the other
// source decides.
TEST(TableStyles, StaysBelowStylesAndListsButAboveTheDefaults) {
  const std::string table = PPr("<w:keepNext/><w:spacing w:after='0'/><w:ind w:left='9'/>") +
                            RPr(Val("sz", "8") + Val("kern", "8") + Val("w", "8"));
  const std::string numbered = Tag("numPr", Val("ilvl", "0") + Val("numId", "1"));
  const auto doc = Import(
      Styled(DocDefaults(Val("sz", "20"), "<w:spacing w:after='160'/>") + ParagraphStyle("Normal") +
                 ParagraphStyle("Body", PPr(Val("keepNext", "0")) + SizePr(30)) +
                 CharacterStyle("Em", RPr(Val("kern", "2"))) + TableStyle("T", table),
             Table("T", Row(Cell("", Para("a") + P(R("b", Val("rStyle", "Em") + Val("w", "50")),
                                                   Val("pStyle", "Body") + numbered)))))
          .Part("numbering", "<w:abstractNum w:abstractNumId='0'><w:lvl w:ilvl='0'>" +
                                 PPr("<w:ind w:left='720'/>") +
                                 "</w:lvl></w:abstractNum><w:num w:numId='1'>" +
                                 Val("abstractNumId", "0") + "</w:num>"));

  // Paragraph "a" has nothing but Normal, which says nothing, so the table's 0, 9 and 8
  // half-points replace the defaults.
  EXPECT_EQ(doc.ParagraphBag(0).Find(paragraph::kSpaceAfter), 0);
  EXPECT_EQ(doc.ParagraphBag(0).Find(paragraph::kLeftIndent), 9);
  EXPECT_EQ(doc.RunBag(0).Find(run::kFontSize), 80);

  // Paragraph "b" still takes the spacing, as Body is silent on it. Body sets keepNext and the
  // size, the list level the indent and Em the kerning, so those are absent; the direct scale of
  // 50 beats the table's 8.
  EXPECT_EQ(doc.ParagraphBag(2).Find(paragraph::kSpaceAfter), 0);
  EXPECT_FALSE(doc.ParagraphBag(2).Has(paragraph::kKeepWithNext));
  EXPECT_FALSE(doc.ParagraphBag(2).Has(paragraph::kLeftIndent));
  EXPECT_FALSE(doc.RunBag(2).Has(run::kFontSize));
  EXPECT_FALSE(doc.RunBag(2).Has(run::kKerning));
  EXPECT_EQ(doc.RunBag(2).Find(run::kScale), 50);
}

// Toggles set by several styles cancel in pairs. Run "a" has caps from Body and the region, two
// sources, so they are off; Em adds a third for "b", so they are on.
TEST(TableStyles, CountsAsASourceOfToggles) {
  const std::string both = RPr("<w:caps/><w:b/>");
  const auto doc = Import(Styled(
      DocDefaults("<w:b/>") + ParagraphStyle("Normal") + ParagraphStyle("Body", both) +
          CharacterStyle("Em", both) + TableStyle("T", Region("firstRow", both)),
      Table("T", Row(Cell(In({"firstRow"}),
                          P(R("a") + R("b", Val("rStyle", "Em")), Val("pStyle", "Body")))))));
  EXPECT_EQ(doc.RunBag(0).Find(run::kAllCaps), false);
  EXPECT_EQ(doc.RunBag(0).Find(run::kBold), true);  // the default stands in for the third source
  EXPECT_EQ(doc.RunBag(1).Find(run::kAllCaps), true);
}

// The region's list is merged, not swapped in: clearing 100 removes the whole table's stop there,
// 200 stays and 300 is added. The second cell names no region and keeps 100 and 200.
TEST(TableStyles, MergesARegionsTabStopsOverTheWholeTables) {
  const auto doc = Import(
      Styled(TableStyle("T", PPr(Tag("tabs", TabStopXml("left", 100) + TabStopXml("left", 200))) +
                                 Region("firstRow", PPr(Tag("tabs", TabStopXml("clear", 100) +
                                                                        TabStopXml("left", 300))))),
             Table("T", Row(Cell(In({"firstRow"})) + Cell()))));
  EXPECT_EQ(TabPositions(doc.ParagraphBag(0)), (std::vector{200, 300}));
  EXPECT_EQ(TabPositions(doc.ParagraphBag(2)), (std::vector{100, 200}));
}

// T is defined twice, and the 80 at position 3 shows that the later definition counts. The inner
// table takes positions 0 to 2, "y" stands at 3 and "z", outside the table, at 6.
TEST(TableStyles, EndsAtANestedTableAndIsNotAppliedWhenInserting) {
  const std::string inner = Table("Unknown", Row(Cell()));
  const Package package = WithNormal(TableStyle("T", SizePr(9)) + TableStyle("T", SizePr(8)),
                                     Table("T", Row(Cell("", inner + Para("y")))) + Para("z"));
  const auto doc = Import(package);
  EXPECT_FALSE(doc.RunBag(0).Has(run::kFontSize));
  EXPECT_EQ(doc.RunBag(3).Find(run::kFontSize), 80);
  EXPECT_FALSE(doc.RunBag(6).Has(run::kFontSize));
  // The inner row ends first and so comes first here. Its style is not defined, and it falls back
  // to Normal Table.
  EXPECT_EQ(RowBags(doc)[0].Get(table::kTableStyle), &StyleOf(doc, "Normal Table"));

  auto host = Import(Para("a"));
  host.Insert(package, 0);
  // Makes sure that position 3 is still the outer cell's text, without which the check below would
  // prove nothing.
  ASSERT_EQ(host.Text({3, 1}), "y");
  EXPECT_FALSE(host.RunBag(3).Has(run::kFontSize));
}

// The former run properties are empty, so the former size of 90 can come just from Old, the
// table's former style. Present values are in the bag itself, former ones in its parent bag.
TEST(TableStyles, FormatsFormerPropertiesByTheFormerStyle) {
  const std::string changed = R("a", "<w:i/>" + Tag("rPrChange", RPr(""), "w:author='A'"));
  const auto doc = Import(
      WithNormal(TableStyle("New", SizePr(8) + Tag("trPr", "<w:cantSplit/>")) +
                     TableStyle("Old", SizePr(9) + Tag("trPr", "<w:tblHeader/>")),
                 Table("New", Row(Cell("", P(changed))),
                       Tag("tblPrChange", Tag("tblPr", Val("tblStyle", "Old")), "w:author='A'"))));
  EXPECT_EQ(doc.RunBag(0).Find(run::kFontSize), 80);
  EXPECT_EQ(doc.RunBag(0).GetParentBag().Find(run::kFontSize), 90);
  const lum::NPropertyBagRef former = RowBags(doc)[0].GetParentBag();
  EXPECT_EQ(former.Find(table::kHeaderRow), true);
  EXPECT_FALSE(former.Has(table::kCannotSplit));
}

// What T inherits must not be copied into it: the firstRow region of Normal Table is missing from
// T's regions, and the base is given by name. The size is missing from the properties too and is
// read from the style's run bag.
TEST(TableStyles, GivesTheHostOnlyWhatTheStyleItselfSays) {
  const auto doc = Import(
      Styled(TableStyle("T", Val("basedOn", "Normal Table") + PPr("<w:keepNext/>") + SizePr(8) +
                                 Region("lastRow", RPr("<w:b/>") + Tag("trPr", "<w:cantSplit/>") +
                                                       Tag("tcPr", Val("vAlign", "center")))) +
             TableStyle("Normal Table", Region("firstRow", RPr("<w:i/>")))));
  EXPECT_EQ(doc.Json("/styles/13/properties"), R"({"style":"Normal Table","keepWithNext":true})");
  EXPECT_EQ(doc.Json("/styles/13/regions"),
            R"({"lastRow":{"row":{"properties":{"cannotSplit":true}},)"
            R"("cell":{"properties":{"verticalAlignment":2,"gridWidth":0}},)"
            R"("run":{"properties":{"bold":true}}}})");
  EXPECT_EQ(StyleRunBag(doc, "T").Find(run::kFontSize), 80);
  EXPECT_EQ(StyleOf(doc, "T").Flags(), style_flag::kHidden);
}

}  // namespace
}  // namespace inlet::test
