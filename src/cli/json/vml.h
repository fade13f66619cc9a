// What the VML import leaves in the host beyond the drawing model: each shape's VML type and
// records, and the document's shape defaults, shape order and kept strings.
#pragma once

#include "cli/json/json.h"

namespace inlet::host {
class Document;
class Shape;
}  // namespace inlet::host

namespace inlet::cli {

void WriteVmlShapeMembers(Json& json, const host::Shape& shape);
void WriteVmlDocument(Json& json, const host::Document& document);

}  // namespace inlet::cli
