// The classes of objects that can be made in this process, by class id or by ProgID.
#pragma once

#include <functional>

#include "platform/os/stream.h"
#include "platform/os/text.h"

namespace inlet {

inline constexpr HRESULT CO_E_CLASSSTRING = MakeResult(0x800401F3);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = MakeResult(0x80040154);

struct ClassEntry {
  GUID classId;
  WStr progId;
  std::function<ComPtr<IUnknown>()> make;
};

/// A document names classes, and making one runs its code. So the table holds only the standard
/// font, whose code is ours; every other class is unknown unless a test adds it.
class ClassTable {
 public:
  /// Replaces an entry of the same class id.
  static void Add(ClassEntry entry);
  static void Remove(const GUID& classId);
};

/// Only the braced form, "{00112233-4455-6677-8899-AABBCCDDEEFF}", in either case.
HRESULT CLSIDFromString(WStrView text, GUID& classId);
HRESULT ProgIDFromCLSID(const GUID& classId, WStr& progId);
/// An object of a class of the table, in process.
HRESULT CoCreateInstance(const GUID& classId, ComPtr<IUnknown>& object);
/// Reads a class id from the stream, makes an object of it and lets it load from the rest.
HRESULT OleLoadFromStream(IStream& stream, ComPtr<IUnknown>& object);

}  // namespace inlet
