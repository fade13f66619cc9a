/*
 * Converts between compound file bytes and a tree of IStorage and IStream objects, using libgsf.
 * Loading walks the library's tree and creates matching elements in the caller's root; saving
 * walks the caller's tree, builds the file in memory and then copies it to the target. Both entry
 * points hold a DamageLog for their whole length, so they run one at a time in a process. Only
 * loading lets the logged messages affect its result.
 */
#include "platform/os/compound_file_library.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <mutex>
#include <string_view>

#include <gsf/gsf.h>

#include "platform/os/text.h"

namespace inlet {
namespace {

/// Bounds every walk over a loaded tree.
constexpr int kMaxStorageDepth = 64;

using ClassIdBytes = std::array<uint8_t, sizeof(GUID)>;

// Each GsfPtr owns one GObject reference, and dropping it frees the object unless the library
// still holds another.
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
  // The null entry stands for messages logged without a domain.
  static constexpr std::array<const char*, 3> kDomains{"libgsf", "libgsf:msole", nullptr};

  static void Record(const char*, GLogLevelFlags, const char* message, void* log) {
    // Some writers leave a link to a mini stream table that has no blocks, which harms nothing.
    if (std::string_view(message).ends_with("Ignoring it.")) return;
    static_cast<DamageLog*>(log)->m_isClean = false;
  }

  static inline std::mutex s_mutex;  // log handlers belong to the whole process
  // A member, so it is locked before the constructor body installs the handlers and unlocked after
  // the destructor body removes them. The mutex is not recursive: a second DamageLog on the same
  // thread would block forever.
  std::scoped_lock<std::mutex> m_lock{s_mutex};
  std::array<guint, kDomains.size()> m_handlers{};
  bool m_isClean = true;
};

// Copies a library tree into a storage, and gives up at the first element that fails. What was
// created until then stays in the target, so a caller must not use the root after a failure.
class Loader {
 public:
  explicit Loader(size_t fileSize) : m_bytesLeft(fileSize) {}

  bool LoadStorage(GsfInfile* source, IStorage& target, int depth) {
    if (depth > kMaxStorageDepth) return false;
    ClassIdBytes classId{};
    gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(source), classId.data());
    // The stored bytes are taken as the GUID's memory layout, without swapping any field.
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
    // The library gives -1 children for a stream, so an empty storage, with 0, is still recognized
    // as a storage.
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
    // Must come before the read, which gives null for zero bytes and would make an empty stream
    // look damaged.
    if (size == 0) return true;
    if (size > m_bytesLeft) return false;
    // The budget is shared by all streams. In a file of 10000 bytes, a first stream of 6000 leaves
    // 4000, and a second of 6000 is refused.
    m_bytesLeft -= size;
    // With no buffer passed, the library returns memory of its own, which is written to the target
    // before the input is released.
    const uint8_t* data = gsf_input_read(source, size, nullptr);
    return data && Succeeded(target.Write({data, size}));
  }

  /// Streams that share sectors could otherwise unfold to many times the size of the file.
  size_t m_bytesLeft;
};

// Declared ahead because storages and elements save each other recursively.
bool SaveStorage(IStorage& source, GsfOutfile* target);

bool SaveElement(IStorage& parent, const StorageElement& element, GsfOutput* target) {
  if (element.isStorage) {
    ComPtr<IStorage> storage;
    return Succeeded(parent.OpenStorage(element.name, storage)) &&
           SaveStorage(*storage, GSF_OUTFILE(target));
  }
  ComPtr<IStream> stream;
  Bytes content;
  // Empty content skips the write but still counts as a success, so the stream exists in the file
  // with size 0.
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
    // Each child is closed before the next one is created and before its parent is closed. A
    // failure stops the remaining elements.
    return child && SaveElement(source, element, child.get()) && gsf_output_close(child.get());
  });
}

}  // namespace
}  // namespace inlet

using namespace inlet;

extern "C" [[gnu::visibility("default")]] HRESULT inlet_load_compound_file(ByteView bytes,
                                                                           IStorage& root) {
  // Declared first and therefore destroyed last, so messages logged while the tree is released are
  // caught as well.
  const DamageLog log;
  // FALSE leaves the bytes with the caller: they are neither copied nor freed, and must stay valid
  // until the return.
  const GsfPtr<GsfInput> input(gsf_input_memory_new(bytes.data(), std::ssize(bytes), FALSE));
  const GsfPtr<GsfInfile> tree(gsf_infile_msole_new(input.get(), nullptr));
  const bool loaded = tree && Loader(bytes.size()).LoadStorage(tree.get(), root, 0);
  // A tree that was copied completely still counts as corrupt if the library logged damage on the
  // way.
  return loaded && log.IsClean() ? S_OK : STG_E_DOCFILECORRUPT;
}

extern "C" [[gnu::visibility("default")]] HRESULT inlet_save_compound_file(IStorage& root,
                                                                           ILockBytes& file) {
  const DamageLog log;
  const GsfPtr<GsfOutput> output(gsf_output_memory_new());
  const GsfPtr<GsfOutfile> tree(gsf_outfile_msole_new(output.get()));
  // Closing the root is what completes the file in memory, so the output may be read only after
  // that.
  if (!tree || !SaveStorage(root, tree.get()) || !gsf_output_close(GSF_OUTPUT(tree.get()))) {
    return STG_E_WRITEFAULT;
  }
  // Refers to the buffer inside `output`, which lives until the return.
  const std::span bytes(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(output.get())),
                        static_cast<size_t>(gsf_output_size(output.get())));
  const HRESULT result = file.WriteAt(0, bytes);
  // Cuts off the tail when the target was longer than the new file.
  return Failed(result) ? result : file.SetSize(bytes.size());
}
