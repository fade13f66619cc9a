// The file format of a storage. Only storage.cpp needs it.
#pragma once

#include "platform/os/storage.h"

namespace inlet {

/// Fills an empty storage from the bytes of a compound file.
HRESULT LoadCompoundFile(IStream& file, IStorage& root);

HRESULT SaveCompoundFile(IStorage& root, ILockBytes& file);

}  // namespace inlet
