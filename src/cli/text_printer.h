// The main text as a reader sees it: field results without their codes, tracked deletions left
// out, a tab between cells.
#pragma once

#include <iosfwd>

namespace inlet::host {
class Document;
}

namespace inlet::cli {

void PrintText(std::ostream& out, const host::Document& document);

}  // namespace inlet::cli
