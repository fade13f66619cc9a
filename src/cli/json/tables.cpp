/*
 * Gives the records and atoms of tables and frames their JSON form, one Write overload for each
 * type. Plain records become objects with a member for each part, while the two atoms are unpacked
 * into their property bags and handed to WriteValues.
 */
#include "cli/json/tables.h"

#include "cli/json/bag.h"
#include "platform/host/atoms.h"
#include "platform/host/properties/frame.h"

namespace inlet::cli {

// The unary plus promotes a narrow integer to int, so that it is written as a number and not taken
// for a character.
void Write(Json& json, const TableBorderRecord& border) {
  json.Object([&] {
    json.Member("width", +border.width);
    json.Member("style", +border.style);
    json.Member("color", border.color);
  });
}

void Write(Json& json, const TableBordersRecord& borders) {
  json.Object([&] {
    json.Member("top", borders.top);
    json.Member("left", borders.left);
    json.Member("bottom", borders.bottom);
    json.Member("right", borders.right);
    json.Member("insideHorizontal", borders.insideHorizontal);
    json.Member("insideVertical", borders.insideVertical);
  });
}

void Write(Json& json, const ShadingRecord& shading) {
  json.Object([&] {
    json.Member("color", shading.color);
    json.Member("fill", shading.fill);
    json.Member("pattern", +shading.pattern);
  });
}

void Write(Json& json, const CellSpacingRecord& spacing) {
  json.Object([&] {
    json.Member("horizontal", spacing.horizontal);
    json.Member("vertical", spacing.vertical);
  });
}

// Both ends have the same form, so one lambda writes them. The line itself is a separate member
// after the two points.
void Write(Json& json, const DiagonalRecord& diagonal) {
  const auto point = [&](std::string_view key, const DiagonalPoint& value) {
    json.Object(key, [&] {
      json.Member("side", value.side);
      json.Member("offset", value.offset);
    });
  };
  json.Object([&] {
    point("start", diagonal.start);
    point("end", diagonal.end);
    json.Member("line", diagonal.line);
  });
}

// Writes one entry for each cell bag, in index order, so the position in the array is the index of
// the cell.
void Write(Json& json, const NCellProps& cells) {
  json.Array([&] {
    for (size_t i = 0; i < cells.Count(); ++i) WriteValues<cell::Properties>(json, cells.GetBag(i));
  });
}

// The frame has no wrapping object here; its form is whatever WriteValues makes of the bag.
void Write(Json& json, const NFrameAtom& frame) {
  WriteValues<frame::Properties>(json, frame.GetBag());
}

void Write(Json& json, const paragraph::DropCapRecord& dropCap) {
  json.Object([&] {
    json.Member("type", dropCap.type);
    json.Member("lines", dropCap.lines);
  });
}

}  // namespace inlet::cli
