#include "platform/os/storage.h"

#include <map>

#include "platform/os/com_object.h"
#include "platform/os/compound_file.h"
#include "platform/os/file_stream.h"

namespace inlet {
namespace {

constexpr size_t kMaxNameLength = 31;

bool IsValidName(WStrView name) {
  return !name.empty() && name.size() <= kMaxNameLength && name.find(u'\0') == WStrView::npos;
}

class Storage final : public ComObject<IStorage> {
 public:
  explicit Storage(ComPtr<ILockBytes> file = nullptr) : m_file(std::move(file)) {}

  HRESULT OpenStream(WStrView name, ComPtr<IStream>& stream) override {
    const Element* element = Find(name);
    stream = element && element->bytes ? CreateStreamOnLockBytes(element->bytes) : nullptr;
    return stream ? S_OK : STG_E_FILENOTFOUND;
  }

  HRESULT CreateStream(WStrView name, ComPtr<IStream>& stream) override {
    if (!IsValidName(name)) return STG_E_INVALIDNAME;
    m_elements[FoldCase(name)] = {.name = WStr(name), .bytes = CreateMemoryLockBytes()};
    return OpenStream(name, stream);
  }

  HRESULT OpenStorage(WStrView name, ComPtr<IStorage>& storage) override {
    const Element* element = Find(name);
    storage = element ? element->storage : nullptr;
    return storage ? S_OK : STG_E_FILENOTFOUND;
  }

  HRESULT CreateStorage(WStrView name, ComPtr<IStorage>& storage) override {
    if (!IsValidName(name)) return STG_E_INVALIDNAME;
    m_elements[FoldCase(name)] = {.name = WStr(name), .storage = MakeCom<Storage>()};
    return OpenStorage(name, storage);
  }

  HRESULT EnumElements(std::vector<StorageElement>& elements) override {
    elements.clear();
    for (const auto& [key, element] : m_elements) {
      elements.push_back({element.name, static_cast<bool>(element.storage)});
    }
    return S_OK;
  }

  HRESULT GetClass(GUID& classId) override {
    classId = m_classId;
    return S_OK;
  }

  HRESULT SetClass(const GUID& classId) override {
    m_classId = classId;
    return S_OK;
  }

  HRESULT CopyTo(IStorage& target) override {
    return Contains(target) ? STG_E_ACCESSDENIED : CopyTree(target);
  }

  HRESULT Commit() override { return m_file ? SaveCompoundFile(*this, *m_file) : S_OK; }

 private:
  /// Has either bytes or a storage.
  struct Element {
    WStr name;
    ComPtr<ILockBytes> bytes;
    ComPtr<Storage> storage;
  };

  const Element* Find(WStrView name) const {
    const auto found = m_elements.find(FoldCase(name));
    return found == m_elements.end() ? nullptr : &found->second;
  }

  bool Contains(const IStorage& other) const {
    for (const auto& [key, element] : m_elements) {
      if (element.storage && element.storage->Contains(other)) return true;
    }
    return this == &other;
  }

  HRESULT CopyTree(IStorage& target) const {
    for (const auto& [key, element] : m_elements) {
      const HRESULT result =
          element.storage ? CopyStorage(element, target) : CopyStream(element, target);
      if (Failed(result)) return result;
    }
    return target.SetClass(m_classId);
  }

  static HRESULT CopyStorage(const Element& element, IStorage& target) {
    ComPtr<IStorage> copy;
    HRESULT result = target.OpenStorage(element.name, copy);
    if (Failed(result)) result = target.CreateStorage(element.name, copy);
    return Failed(result) ? result : element.storage->CopyTree(*copy);
  }

  static HRESULT CopyStream(const Element& element, IStorage& target) {
    const ComPtr<IStream> source = CreateStreamOnLockBytes(element.bytes);
    ComPtr<IStream> copy;
    const HRESULT result = target.CreateStream(element.name, copy);
    return Failed(result) ? result : source->CopyTo(*copy, UINT64_MAX);
  }

  std::map<WStr, Element> m_elements;  // by folded name
  GUID m_classId;
  ComPtr<ILockBytes> m_file;
};

}  // namespace

HRESULT StgOpenStorage(WStrView path, ComPtr<IStorage>& storage) {
  storage = nullptr;
  ComPtr<IStream> file;
  const HRESULT result = OpenFileStream(path, file);
  return Failed(result) ? result : StgOpenStorageOnStream(*file, storage);
}

HRESULT StgOpenStorageOnStream(IStream& file, ComPtr<IStorage>& storage) {
  const auto root = MakeCom<Storage>();
  const HRESULT result = LoadCompoundFile(file, *root);
  storage = Succeeded(result) ? root : nullptr;
  return result;
}

HRESULT StgCreateDocfile(ComPtr<IStorage>& storage) {
  storage = MakeCom<Storage>();
  return S_OK;
}

HRESULT StgCreateDocfileOnILockBytes(ComPtr<ILockBytes> bytes, ComPtr<IStorage>& storage) {
  if (!bytes) return E_POINTER;
  storage = MakeCom<Storage>(std::move(bytes));
  return storage->Commit();
}

}  // namespace inlet
