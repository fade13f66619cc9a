// Walks a table's rows and cells, converts their properties, and tells the paragraph context of
// each start and end. The cells' text takes the road of all other text.
#pragma once

namespace inlet {

class NDxDocument;

namespace wml {
struct WmlTable;
struct WmlTableCell;
struct WmlTableRow;
}  // namespace wml

void ImportTable(NDxDocument& document, wml::WmlTable& table);

/// Does nothing unless the import stands in a table, between its rows.
void ImportTableRow(NDxDocument& document, wml::WmlTableRow& row);

/// Does nothing unless the import stands in a row, between its cells.
void ImportTableCell(NDxDocument& document, wml::WmlTableCell& cell);

}  // namespace inlet
