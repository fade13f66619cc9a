// How the records and atoms of tables and frames are written.
#pragma once

#include "cli/json/json.h"
#include "platform/host/properties/cell.h"

namespace inlet::cli {

void Write(Json& json, const TableBorderRecord& border);
void Write(Json& json, const TableBordersRecord& borders);
void Write(Json& json, const ShadingRecord& shading);
void Write(Json& json, const CellSpacingRecord& spacing);
void Write(Json& json, const DiagonalRecord& diagonal);
void Write(Json& json, const NCellProps& cells);
void Write(Json& json, const NFrameAtom& frame);
void Write(Json& json, const paragraph::DropCapRecord& dropCap);

}  // namespace inlet::cli
