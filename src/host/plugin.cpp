/*
 * Loads the library, looks up its exports by name and initialises it, all in the constructor. A
 * failure at any step throws, so a finished Plugin has all its functions. The destructor
 * terminates the plug-in before the library is closed.
 */
#include "host/plugin.h"

#include <dlfcn.h>

#include <stdexcept>

namespace inlet::host {

template <class Function>
Function* Plugin::Find(const char* name) const {
  void* symbol = m_library ? dlsym(m_library.get(), name) : nullptr;
  // Also reports a failed dlopen: m_library is then null, and dlerror still has the message from
  // the loading.
  if (!symbol) throw std::runtime_error(dlerror());
  return reinterpret_cast<Function*>(symbol);
}

Plugin::Plugin(const std::filesystem::path& path)
    : m_library(dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL), dlclose),
      m_terminate(Find<decltype(filterpluginTerminate)>("filterpluginTerminate")),
      formatCorrect(Find<decltype(filterpluginFormatCorrect)>("filterpluginFormatCorrect")),
      builtinImport(Find<decltype(filterpluginBuiltinImport)>("filterpluginBuiltinImport")),
      builtinExport(Find<decltype(filterpluginBuiltinExport)>("filterpluginBuiltinExport")) {
  // When this throws, the destructor does not run, so m_terminate is not called, but m_library
  // still closes the library.
  if (Failed(Find<decltype(filterpluginInitialize)>("filterpluginInitialize")(0))) {
    throw std::runtime_error("the plug-in did not initialise");
  }
}

// The body runs before the members are destroyed, so the library is still loaded during this call.
Plugin::~Plugin() { m_terminate(); }

std::filesystem::path Plugin::DefaultPath() {
  // Goes by the program's own location, not the working directory: a program in /opt/app/bin gives
  // /opt/app/bin/../lib/libinlet.so.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../lib/libinlet.so";
}

}  // namespace inlet::host
