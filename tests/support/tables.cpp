/*
 * Nests table markup from cells to rows to a whole table, and turns an imported table back into
 * values that tests can compare. Outline shows the structure as text, while RowBags finds the row
 * ends whose bags Edges and CellBag then take apart.
 */
#include "support/tables.h"

namespace inlet::test {

// The properties precede the content because the schema wants w:tcPr first.
std::string Cell(const std::string& properties, const std::string& content) {
  return Tag("tc", Tag("tcPr", properties) + content);
}

std::string Row(const std::string& cells, const std::string& properties) {
  return Tag("tr", Tag("trPr", properties) + cells);
}

std::string Tbl(const std::string& rows, const std::string& properties,
                const std::vector<int>& grid) {
  std::string columns;
  for (const int width : grid) columns += Width("gridCol", width);
  return Tag("tbl", Tag("tblPr", properties) + Tag("tblGrid", columns) + rows);
}

std::string TextRow(std::string_view characters) {
  std::string cells;
  // Goes by reference because the view points at the character itself. Each byte becomes a cell,
  // so the text should be ASCII.
  for (const char& character : characters) cells += Cell("", Para({&character, 1}));
  return Row(cells);
}

std::string Width(std::string_view name, int64_t amount, std::string_view type) {
  return Tag(name, "", "w:w='" + std::to_string(amount) + "' w:type='" + std::string(type) + "'");
}

// A row with the cells a and b reads "a|1b|1;1" at depth 1. A paragraph that ends neither cell nor
// row keeps its own mark, followed by the depth if it is inside a table.
std::string Outline(const Imported& document, StoryKind kind) {
  std::string outline;
  const host::Story& story = document.Host().GetStory(kind);
  story.ForEachParagraph(story.GetRange(), [&](const host::Paragraph& source) {
    using paragraph::EndKind;
    const lum::NPropertyBagRef bag = source.bag ? *source.bag : lum::NPropertyBagRef();
    const EndKind end = bag.Get(paragraph::kEndKind);
    if (end == EndKind::Cell || end == EndKind::Row) {
      // The range's last character is the mark itself, which the next line replaces with a visible
      // sign.
      outline += document.Text({source.range.start, source.range.length - 1});
      outline += end == EndKind::Cell ? '|' : ';';
    } else {
      outline += document.Text(source.range);
    }
    // The property holds more than the depth, so the other bits are masked off.
    const uint32_t depth = bag.Get(paragraph::kNesting) & paragraph::kTableDepthMask;
    if (depth != 0) outline += std::to_string(depth);
  });
  return outline;
}

std::vector<lum::NPropertyBagRef> RowBags(const Imported& document) {
  std::vector<lum::NPropertyBagRef> rows;
  const host::Story& story = document.Host().GetStory(StoryKind::Main);
  story.ForEachParagraph(story.GetRange(), [&](const host::Paragraph& paragraph) {
    // A row's end is known by its cell properties; other paragraphs, with or without a bag, are
    // passed over.
    if (paragraph.bag && paragraph.bag->Has(table::kCells)) rows.push_back(*paragraph.bag);
  });
  return rows;
}

std::vector<int32_t> Edges(const lum::NPropertyBagRef& rowBag) {
  // The local variable makes both iterators below come from the same object.
  const auto edges = rowBag.Get(table::kCellEdges);
  return {edges.begin(), edges.end()};
}

lum::NPropertyBagRef CellBag(const lum::NPropertyBagRef& rowBag, size_t index) {
  const NCellProps* cells = rowBag.Get(table::kCells);
  return cells ? cells->GetBag(index) : lum::NPropertyBagRef();
}

}  // namespace inlet::test
