// What the compound-file library exports. It is a library of its own, loaded when a document first
// holds a compound file: the library that reads and writes the format brings many others.
#pragma once

#include "platform/os/little_endian.h"
#include "platform/os/storage.h"

namespace inlet::compound_file_library {

inline constexpr char kLibrary[] = "libinlet_compound.so";

/// Fills an empty storage from the bytes of a compound file that has passed the format's checks.
using Load = HRESULT(ByteView file, IStorage& root);
using Save = HRESULT(IStorage& root, ILockBytes& file);

inline constexpr char kLoad[] = "inlet_load_compound_file";
inline constexpr char kSave[] = "inlet_save_compound_file";

}  // namespace inlet::compound_file_library
