// The least that any importer must do, against which the import is measured.
#pragma once

#include <cstdint>
#include <string>

namespace inlet::bench {

/// Inflates and tokenises every XML part of a package. Returns the number of bytes of XML.
int64_t InflateAndTokenise(const std::string& path);

}  // namespace inlet::bench
