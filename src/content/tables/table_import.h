// Walks a table's rows and cells, converts their properties, and tells the paragraph context of
// each start and end. The cells' text takes the road of all other text.
#pragma once

#include "content/tables/table_bags.h"

namespace inlet {

class NDxDocument;
class NTxStoryContext;

/// One table from its start to its end. Its rows can be imported while the rest is still unread.
class TableImport {
 public:
  TableImport(NDxDocument& document, wml::WmlTable& table);
  TableImport(const TableImport&) = delete;
  TableImport& operator=(const TableImport&) = delete;

  /// Imports and frees the items that the table has so far. Another row must follow.
  void TakeLeadingRows();
  /// Imports the remaining items and ends the table.
  void Finish();

 private:
  void ImportRows(bool endsTable);
  void ImportRow(wml::WmlTableRow& row);
  void ImportCells(wml::WmlTableRow& row);
  void ImportCell(const wml::WmlTableRow& row, wml::WmlTableCell& cell);

  NDxDocument& m_document;
  wml::WmlContents& m_items;
  NTxTableRecord m_record;
  NTxTableStyles m_styles;
  RowBags m_rowBags;
  /// Null in a content-only import, which has no marks to write and only visits the text.
  NTxStoryContext* m_story;
  bool m_isAccepted;
  bool m_hasRow = false;
};

void ImportTable(NDxDocument& document, wml::WmlTable& table);

}  // namespace inlet
