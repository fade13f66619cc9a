// Builds tables, and reads them back from the marks in the host's text.
#pragma once

#include <string>
#include <vector>

#include "platform/host/properties/cell.h"
#include "support/markup.h"
#include "support/styles.h"

namespace inlet::test {

// `properties` are the children of w:tcPr, w:trPr and w:tblPr.
std::string Cell(const std::string& properties = "", const std::string& content = Para("x"));
std::string Row(const std::string& cells, const std::string& properties = "");
std::string Tbl(const std::string& rows, const std::string& properties = "",
                const std::vector<int>& grid = {});
/// A row with one cell for each character.
std::string TextRow(std::string_view characters);
/// An element with a width: Width("tcW", 2500, "pct").
std::string Width(std::string_view name, int64_t amount, std::string_view type = "dxa");

/// The text with | for a cell's end and ; for a row's. Each mark in a table is followed by its
/// depth.
std::string Outline(const Imported& document, StoryKind kind = StoryKind::Main);

/// The bags of the main story's row ends.
std::vector<lum::NPropertyBagRef> RowBags(const Imported& document);
std::vector<int32_t> Edges(const lum::NPropertyBagRef& rowBag);
lum::NPropertyBagRef CellBag(const lum::NPropertyBagRef& rowBag, size_t index = 0);

}  // namespace inlet::test
