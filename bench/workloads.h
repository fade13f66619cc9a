// Large made-up documents: the content of their w:body.
#pragma once

#include <string>

namespace inlet::bench {

/// Paragraphs of five differently formatted runs.
std::string MakeProse();

/// Tables of ten rows and four columns.
std::string MakeTables();

}  // namespace inlet::bench
