#include "platform/os/compound_file.h"

#include <algorithm>
#include <optional>

#include "platform/os/compound_file_library.h"
#include "platform/os/little_endian.h"
#include "platform/os/own_library.h"

namespace inlet {
namespace {

constexpr std::array<uint8_t, 8> kSignature{0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

/// The library follows the links between directory entries by recursion, and sorts the entries in
/// quadratic time.
constexpr size_t kMaxLinkedEntries = 8192;

/// The part of a directory entry that makes the tree.
struct EntryLinks {
  static constexpr size_t kEntrySize = 128;
  static constexpr size_t kOffset = 0x40;
  static constexpr uint32_t kNoEntry = UINT32_MAX;
  enum class Type : uint8_t { Storage = 1, Stream = 2, Root = 5 };

  uint16_t nameSize;
  Type type;
  uint8_t colour;
  uint32_t left, right, child;
};

/// Zeros past the end of the file.
template <class T>
T ReadAt(ByteView file, uint64_t offset) {
  ByteReader reader(file);
  reader.Take(offset);
  return reader.Read<T>();
}

/// The library would load, and then leak, entries that stand beside the root.
bool HasSoleRoot(ByteView file) {
  constexpr size_t kSectorShiftOffset = 0x1E, kDirectorySectorOffset = 0x30;
  constexpr uint16_t kSmallShift = 9, kLargeShift = 12;
  const auto shift = ReadAt<uint16_t>(file, kSectorShiftOffset);
  if (shift != kSmallShift && shift != kLargeShift) return false;
  const uint64_t sector = ReadAt<uint32_t>(file, kDirectorySectorOffset);
  const auto root = ReadAt<EntryLinks>(file, ((sector + 1) << shift) + EntryLinks::kOffset);
  return root.left == EntryLinks::kNoEntry && root.right == EntryLinks::kNoEntry;
}

/// An upper bound that needs no sector chain: it counts whatever lies where a directory entry could
/// and looks like one that links to another. Other data hardly ever does.
size_t CountLinkedEntries(ByteView file) {
  using enum EntryLinks::Type;
  const size_t slotCount = file.size() / EntryLinks::kEntrySize;
  const auto isLink = [&](uint32_t index) { return index > 0 && index < slotCount; };

  size_t count = 0;
  for (size_t at = EntryLinks::kOffset; at < file.size(); at += EntryLinks::kEntrySize) {
    const auto entry = ReadAt<EntryLinks>(file, at);
    count += (entry.type == Storage || entry.type == Stream || entry.type == Root) &&
             (isLink(entry.left) || isLink(entry.right) || isLink(entry.child));
  }
  return count;
}

struct CompoundFileLibrary {
  compound_file_library::Load* load;
  compound_file_library::Save* save;
};

const CompoundFileLibrary* GetCompoundFileLibrary() {
  namespace library = compound_file_library;
  static const std::optional<CompoundFileLibrary> loaded =
      []() -> std::optional<CompoundFileLibrary> {
    void* handle = OpenOwnLibrary(library::kLibrary);
    if (!handle) return std::nullopt;
    const CompoundFileLibrary found{FindOwnFunction<library::Load>(handle, library::kLoad),
                                    FindOwnFunction<library::Save>(handle, library::kSave)};
    if (!found.load || !found.save) return std::nullopt;
    return found;
  }();
  return loaded ? &*loaded : nullptr;
}

}  // namespace

HRESULT LoadCompoundFile(IStream& file, IStorage& root) {
  Bytes bytes;
  if (Failed(ReadStreamToHGlobal(file, 0, kSignature.size(), bytes)) ||
      !std::ranges::equal(bytes, kSignature)) {
    return STG_E_INVALIDHEADER;
  }
  if (const HRESULT result = ReadWholeStream(file, bytes); Failed(result)) return result;
  if (!HasSoleRoot(bytes) || CountLinkedEntries(bytes) > kMaxLinkedEntries) {
    return STG_E_DOCFILECORRUPT;
  }
  const CompoundFileLibrary* library = GetCompoundFileLibrary();
  return library ? library->load(bytes, root) : E_FAIL;
}

HRESULT SaveCompoundFile(IStorage& root, ILockBytes& file) {
  const CompoundFileLibrary* library = GetCompoundFileLibrary();
  return library ? library->save(root, file) : E_FAIL;
}

}  // namespace inlet
