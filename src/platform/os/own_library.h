// Opens the project's libraries that are loaded only when a document needs them: each brings
// libraries of its own that every other import would pay to load.
#pragma once

namespace inlet {

/// Found beside this library and never closed, as the libraries that it brings may not be unloaded
/// safely. Null where it is missing.
void* OpenOwnLibrary(const char* name);

void* FindSymbol(void* library, const char* name);

/// Null where the library does not export it.
template <class Function>
Function* FindOwnFunction(void* library, const char* name) {
  return reinterpret_cast<Function*>(FindSymbol(library, name));
}

}  // namespace inlet
