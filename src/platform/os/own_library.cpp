#include "platform/os/own_library.h"

#include <dlfcn.h>

#include <filesystem>

namespace inlet {

void* OpenOwnLibrary(const char* name) {
  Dl_info self{};
  if (!dladdr(reinterpret_cast<void*>(&OpenOwnLibrary), &self) || !self.dli_fname) return nullptr;
  const std::filesystem::path path = std::filesystem::path(self.dli_fname).replace_filename(name);
  return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* FindSymbol(void* library, const char* name) { return dlsym(library, name); }

}  // namespace inlet
