#include "platform/os/ole_link.h"

#include <algorithm>

#include "platform/os/com_object.h"
#include "platform/os/little_endian.h"

namespace inlet {
namespace {

constexpr WStrView kOleStreamName = u"\1Ole";
constexpr GUID kFileMonikerClass = "{00000303-0000-0000-C000-000000000046}"_guid;

template <class Range>
uint32_t SizeInBytes(const Range& range) {
  return static_cast<uint32_t>(AsBytes(range).size());
}

/// The path twice: in ASCII for old readers, and exactly.
Bytes MakeFileMoniker(WStrView path) {
  constexpr uint16_t kParentSteps = 0;
  constexpr uint16_t kNoServer = 0xFFFF;
  constexpr uint16_t kVersion = 0xDEAD;
  constexpr std::array<uint8_t, 20> kReserved{};
  constexpr uint16_t kUnicodeKey = 3;
  constexpr uint32_t kUnicodeHeaderSize = sizeof(uint32_t) + sizeof(kUnicodeKey);

  Bytes ascii(path.size() + 1);
  std::ranges::transform(path, ascii.begin(),
                         [](char16_t unit) { return unit <= u'~' ? unit : u'?'; });
  Bytes moniker;
  AppendFields(moniker, kFileMonikerClass, kParentSteps, SizeInBytes(ascii));
  AppendBytes(moniker, ascii);
  AppendFields(moniker, kNoServer, kVersion, kReserved, kUnicodeHeaderSize + SizeInBytes(path),
               SizeInBytes(path), kUnicodeKey);
  AppendBytes(moniker, AsBytes(path));
  return moniker;
}

Bytes MakeOleStream(WStrView path) {
  constexpr uint32_t kVersion = 0x02000001;
  constexpr uint32_t kIsLinked = 1;
  constexpr uint32_t kUpdateAlways = 1;
  constexpr uint32_t kReserved = 0;
  constexpr uint32_t kNoMoniker = 0;
  constexpr int32_t kClassFollows = -1;
  constexpr std::array<uint64_t, 3> kUpdateTimes{};

  const Bytes moniker = MakeFileMoniker(path);
  const uint32_t sizeWithItself = sizeof(uint32_t) + SizeInBytes(moniker);
  Bytes record;
  AppendFields(record, kVersion, kIsLinked, kUpdateAlways, kReserved, kNoMoniker, kNoMoniker,
               sizeWithItself);
  AppendBytes(record, moniker);
  AppendFields(record, kClassFollows, GUID{}, kReserved, kReserved, kUpdateTimes);
  return record;
}

class FileLink final : public ComObject<IOleObject, IPersistStorage> {
 public:
  explicit FileLink(WStrView path) : m_path(path) {}

  GUID GetClassID() override { return CLSID_StdOleLink; }
  bool IsDirty() override { return m_isDirty; }

  /// A link is made here only to be saved.
  HRESULT Load(IStorage& /*storage*/) override { return E_NOTIMPL; }

  HRESULT Save(IStorage& storage) override {
    ComPtr<IStream> stream;
    const HRESULT result = storage.CreateStream(kOleStreamName, stream);
    return Failed(result) ? result : stream->Write(MakeOleStream(m_path));
  }

  HRESULT SaveCompleted() override {
    m_isDirty = false;
    return S_OK;
  }

 private:
  const WStr m_path;
  bool m_isDirty = true;
};

}  // namespace

HRESULT OleCreateLinkToFile(WStrView path, ComPtr<IOleObject>& link) {
  link = path.empty() ? nullptr : MakeCom<FileLink>(path);
  return link ? S_OK : E_INVALIDARG;
}

HRESULT OleSave(IPersistStorage& object, IStorage& storage) {
  const HRESULT result = storage.SetClass(object.GetClassID());
  return Failed(result) ? result : object.Save(storage);
}

}  // namespace inlet
