// Tells whether a path still names the same, unchanged file.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/os/text.h"

namespace inlet {

struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t modifiedSeconds = 0;
  int64_t modifiedNanoseconds = 0;

  bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> GetFileIdentity(WStrView path);

}  // namespace inlet
