// The files whose link source is being handed to the host, in every import of the process. Setting
// a link source may run an import of its own, which then leaves links to the same file alone.
#pragma once

#include <memory>

#include "platform/os/text.h"

namespace inlet {

class [[nodiscard]] LinkSourceGuard {
 public:
  /// Null while another link source of the same file is being set.
  static std::unique_ptr<LinkSourceGuard> Enter(WStrView file);

  LinkSourceGuard(const LinkSourceGuard&) = delete;
  LinkSourceGuard& operator=(const LinkSourceGuard&) = delete;
  /// Takes out the last entry of the file, which is this guard's even when others came and went.
  ~LinkSourceGuard();

 private:
  explicit LinkSourceGuard(WStrView file) : m_file(file) {}

  WStr m_file;
};

}  // namespace inlet
