// The driver's command line.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <variant>

#include "platform/host/import.h"

namespace inlet::cli {

enum class ExitStatus { Imported = 0, NotImported = 1, Usage = 2, NoPassword = 3, Cancelled = 130 };

enum class Output { Text, Json, Nothing, Format };

struct Options {
  std::string file;
  Output output = Output::Text;
  SourceKind sourceKind = SourceKind::Path;
  std::optional<FormatId> format;  // detected when absent
  uint32_t mode = mode::kOpen;
  std::string into;  // the document that is opened first
  Position position = kNoPosition;
  std::optional<uint32_t> shape;   // the JSON id of a shape of `into`
  std::optional<bool> isThreaded;  // when absent, only at a terminal
  std::string passwordFile;
};

/// Gives an exit status instead when there is nothing more to do: help was shown, or a usage error.
std::variant<Options, ExitStatus> ParseOptions(int argc, const char* const* argv, std::ostream& out,
                                               std::ostream& err);

}  // namespace inlet::cli
