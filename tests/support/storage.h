// Short ways to fill, read and save a storage.
#pragma once

#include "platform/os/little_endian.h"
#include "platform/os/storage.h"

namespace inlet::test {

inline void PutStream(IStorage& storage, WStrView name, ByteView content) {
  ComPtr<IStream> stream;
  if (Succeeded(storage.CreateStream(name, stream))) stream->Write(content);
}

/// Empty when there is no such stream.
inline Bytes GetStream(IStorage& storage, WStrView name) {
  ComPtr<IStream> stream;
  Bytes content;
  if (Succeeded(storage.OpenStream(name, stream))) ReadWholeStream(*stream, content);
  return content;
}

inline ComPtr<IStorage> NewStorage() {
  ComPtr<IStorage> storage;
  StgCreateDocfile(storage);
  return storage;
}

// Copies the storage into a new compound file held in memory and returns that file's bytes, ready
// for a package part such as WithProject's.
inline Bytes ToCompoundFile(IStorage& storage) {
  const auto bytes = CreateMemoryLockBytes();
  ComPtr<IStorage> copy;
  StgCreateDocfileOnILockBytes(bytes, copy);
  storage.CopyTo(*copy);
  // The bytes are read back while `copy` is still open, so its content has to be committed to them
  // first.
  copy->Commit();
  Bytes file;
  ReadWholeStream(*CreateStreamOnLockBytes(bytes), file);
  return file;
}

}  // namespace inlet::test
