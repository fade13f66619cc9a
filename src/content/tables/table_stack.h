// Where the import stands in the tables that are open.
#pragma once

#include <vector>

#include "formatting/styles/table_style_application.h"
#include "formatting/tables/cell_properties.h"
#include "formatting/tables/row_properties.h"

namespace inlet {

struct NTxRowRecord {
  const wml::WmlTableRow& row;
  /// Of the next cell.
  GridPlace gridPlace;
  bool hasOpenCell = false;
};

/// The records live in the frames of the functions that import a table and a row.
struct NTxTableRecord {
  const wml::WmlTable& table;
  /// Of the current row and cell, or of the content control that holds them.
  CellPlace place;
  InheritedDirection direction;
  /// Null between rows.
  NTxRowRecord* row = nullptr;
};

struct NTxTableStack {
  /// Null outside tables.
  NTxTableRecord* innermost = nullptr;
  /// The w:pPr elements of the current cell that wait for its next paragraph, oldest first.
  std::vector<const wml::ParagraphPr*> queuedParagraphSets;
};

}  // namespace inlet
