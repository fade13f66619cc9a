/*
 * Uses stat, which follows symbolic links, so a link has the identity of its target.
 */
#include "platform/os/file_identity.h"

#include <sys/stat.h>

namespace inlet {

std::optional<FileIdentity> GetFileIdentity(WStrView path) {
  struct stat status {};
  if (stat(ToUtf8(path).c_str(), &status) != 0) return std::nullopt;
  return FileIdentity{status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec,
                      status.st_mtim.tv_nsec};
}

}  // namespace inlet
