#include "platform/os/compound_file.h"

#include <algorithm>
#include <mutex>

#include <gsf/gsf.h>

#include "platform/os/little_endian.h"

namespace inlet {
namespace {

constexpr std::array<uint8_t, 8> kSignature{0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

/// Bounds every walk over a loaded tree.
constexpr int kMaxStorageDepth = 64;

/// The library follows the links between directory entries by recursion, and sorts the entries in
/// quadratic time.
constexpr size_t kMaxLinkedEntries = 8192;

using ClassIdBytes = std::array<uint8_t, sizeof(GUID)>;

struct Unreference {
  void operator()(void* object) const { g_object_unref(object); }
};
template <class T>
using GsfPtr = std::unique_ptr<T, Unreference>;

/// The library tells of most damage only by logging it and going on. While this lives, it notes
/// such messages and keeps them off standard error.
class DamageLog {
 public:
  DamageLog() {
    for (size_t i = 0; i < kDomains.size(); ++i) {
      m_handlers[i] = g_log_set_handler(kDomains[i], G_LOG_LEVEL_MASK, &Record, this);
    }
  }
  DamageLog(const DamageLog&) = delete;
  ~DamageLog() {
    for (size_t i = 0; i < kDomains.size(); ++i) g_log_remove_handler(kDomains[i], m_handlers[i]);
  }

  bool IsClean() const { return m_isClean; }

 private:
  static constexpr std::array<const char*, 3> kDomains{"libgsf", "libgsf:msole", nullptr};

  static void Record(const char*, GLogLevelFlags, const char* message, void* log) {
    // Some writers leave a link to a mini stream table that has no blocks, which harms nothing.
    if (std::string_view(message).ends_with("Ignoring it.")) return;
    static_cast<DamageLog*>(log)->m_isClean = false;
  }

  static inline std::mutex s_mutex;  // log handlers belong to the whole process
  std::scoped_lock<std::mutex> m_lock{s_mutex};
  std::array<guint, kDomains.size()> m_handlers{};
  bool m_isClean = true;
};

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

class Loader {
 public:
  explicit Loader(size_t fileSize) : m_bytesLeft(fileSize) {}

  bool LoadStorage(GsfInfile* source, IStorage& target, int depth) {
    if (depth > kMaxStorageDepth) return false;
    ClassIdBytes classId{};
    gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(source), classId.data());
    target.SetClass(std::bit_cast<GUID>(classId));

    const int count = gsf_infile_num_children(source);
    for (int i = 0; i < count; ++i) {
      const GsfPtr<GsfInput> child(gsf_infile_child_by_index(source, i));
      if (!child || !LoadElement(child.get(), target, depth)) return false;
    }
    return true;
  }

 private:
  bool LoadElement(GsfInput* source, IStorage& parent, int depth) {
    const char* spelling = gsf_input_name(source);
    const WStr name = FromUtf8(spelling ? spelling : "");
    if (gsf_infile_num_children(GSF_INFILE(source)) >= 0) {
      ComPtr<IStorage> storage;
      return Succeeded(parent.CreateStorage(name, storage)) &&
             LoadStorage(GSF_INFILE(source), *storage, depth + 1);
    }
    ComPtr<IStream> stream;
    return Succeeded(parent.CreateStream(name, stream)) && LoadStream(source, *stream);
  }

  bool LoadStream(GsfInput* source, IStream& target) {
    const auto size = static_cast<size_t>(gsf_input_size(source));
    if (size == 0) return true;
    if (size > m_bytesLeft) return false;
    m_bytesLeft -= size;
    const uint8_t* data = gsf_input_read(source, size, nullptr);
    return data && Succeeded(target.Write({data, size}));
  }

  /// Streams that share sectors could otherwise unfold to many times the size of the file.
  size_t m_bytesLeft;
};

bool SaveStorage(IStorage& source, GsfOutfile* target);

bool SaveElement(IStorage& parent, const StorageElement& element, GsfOutput* target) {
  if (element.isStorage) {
    ComPtr<IStorage> storage;
    return Succeeded(parent.OpenStorage(element.name, storage)) &&
           SaveStorage(*storage, GSF_OUTFILE(target));
  }
  ComPtr<IStream> stream;
  Bytes content;
  return Succeeded(parent.OpenStream(element.name, stream)) &&
         Succeeded(ReadWholeStream(*stream, content)) &&
         (content.empty() || gsf_output_write(target, content.size(), content.data()));
}

bool SaveStorage(IStorage& source, GsfOutfile* target) {
  GUID classId;
  std::vector<StorageElement> elements;
  if (Failed(source.GetClass(classId)) || Failed(source.EnumElements(elements))) return false;
  gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(target), ToBytes(classId).data());
  return std::ranges::all_of(elements, [&](const StorageElement& element) {
    const GsfPtr<GsfOutput> child(
        gsf_outfile_new_child(target, ToUtf8(element.name).c_str(), element.isStorage));
    return child && SaveElement(source, element, child.get()) && gsf_output_close(child.get());
  });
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

  const DamageLog log;
  const GsfPtr<GsfInput> input(gsf_input_memory_new(bytes.data(), std::ssize(bytes), FALSE));
  const GsfPtr<GsfInfile> tree(gsf_infile_msole_new(input.get(), nullptr));
  const bool loaded = tree && Loader(bytes.size()).LoadStorage(tree.get(), root, 0);
  return loaded && log.IsClean() ? S_OK : STG_E_DOCFILECORRUPT;
}

HRESULT SaveCompoundFile(IStorage& root, ILockBytes& file) {
  const DamageLog log;
  const GsfPtr<GsfOutput> output(gsf_output_memory_new());
  const GsfPtr<GsfOutfile> tree(gsf_outfile_msole_new(output.get()));
  if (!tree || !SaveStorage(root, tree.get()) || !gsf_output_close(GSF_OUTPUT(tree.get()))) {
    return STG_E_WRITEFAULT;
  }
  const std::span bytes(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(output.get())),
                        static_cast<size_t>(gsf_output_size(output.get())));
  const HRESULT result = file.WriteAt(0, bytes);
  return Failed(result) ? result : file.SetSize(bytes.size());
}

}  // namespace inlet
