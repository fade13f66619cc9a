// The member "sections". A header or footer is given as its index among the stories of its kind.
#pragma once

#include "cli/json/json.h"
#include "platform/host/properties/section.h"

namespace inlet::cli {

void Write(Json& json, const HeaderFooterRecord& reference);
void Write(Json& json, const ColumnsRecord& columns);
void Write(Json& json, const LineNumberingRecord& numbering);

void WriteSectionBag(Json& json, const lum::NPropertyBagRef& bag);
void WriteSections(Json& json, const host::Document& document);

}  // namespace inlet::cli
