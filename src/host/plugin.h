// The import filter as a loaded library. The host reaches it only through its five exports.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/host/import.h"

namespace inlet::host {

class Plugin {
 public:
  /// Loads and initialises the library; throws std::runtime_error when it cannot.
  explicit Plugin(const std::filesystem::path& path);
  ~Plugin();

  /// The plug-in that was built with the running program.
  static std::filesystem::path DefaultPath();

 private:
  template <class Function>
  Function* Find(const char* name) const;

  std::unique_ptr<void, int (*)(void*)> m_library;
  decltype(&filterpluginTerminate) m_terminate;

 public:
  const decltype(&filterpluginFormatCorrect) formatCorrect;
  const decltype(&filterpluginBuiltinImport) builtinImport;
  const decltype(&filterpluginBuiltinExport) builtinExport;
};

}  // namespace inlet::host
