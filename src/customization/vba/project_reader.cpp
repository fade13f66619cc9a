/*
 * Collects form control indexes from a VBA project in two stages. The "dir" stream is decompressed
 * and its records fill a map of modules; then each module's source is decompressed, converted with
 * the code page noted for it and searched for control attributes. Both stages draw on one budget
 * through m_charge, whose first refusal ends the scan.
 */
#include "customization/vba/project_reader.h"

#include "platform/os/code_page.h"

namespace inlet {
namespace {

constexpr WStrView kVbaStorageName = u"VBA";
constexpr WStrView kDirStreamName = u"dir";

/// The records of the "dir" stream that name the modules. Each has a 16-bit id and a 32-bit size.
enum class DirRecord : uint16_t {
  ProjectCodePage = 0x0003,
  ProjectVersion = 0x0009,  // its size field says 4, and 6 bytes follow
  Terminator = 0x0010,
  ModuleName = 0x0019,
  ModuleStreamName = 0x001A,
  ModuleOffset = 0x0031,
};
constexpr uint32_t kProjectVersionSize = 6;

/// What a module's offset record says when the module has no source.
constexpr uint32_t kNoSource = 0x7FFFFFFF;

// Bytes beyond the value are ignored; too few give no value, and the caller picks the default.
template <class T>
std::optional<T> ReadLeading(const Bytes& data) {
  if (data.size() < sizeof(T)) return std::nullopt;
  return ByteReader(data).Read<T>();
}

}  // namespace

bool ReadVbaDirRecord(uint16_t& id, Bytes& data, NDxVbaContainerReader& reader) {
  reader.Read(data, sizeof(id));
  if (data.size() < sizeof(id)) return false;
  id = ByteReader(data).Read<uint16_t>();
  reader.Read(data, sizeof(uint32_t));
  if (data.size() < sizeof(uint32_t)) return false;
  // Going by the stored size of 4 here would leave 2 bytes over, to be taken for the next record's
  // id.
  const uint32_t size = id == static_cast<uint16_t>(DirRecord::ProjectVersion)
                            ? kProjectVersionSize
                            : ByteReader(data).Read<uint32_t>();
  reader.Read(data, size);
  // A record of size 0 succeeds with empty data, since Read clears the buffer first.
  return data.size() == size;
}

// The wrapper refers to `charge`, which must therefore outlive the reader. After one refusal it is
// not called again.
NDxVbaProjectReader::NDxVbaProjectReader(IStorage& project, const ChargeUnpacked& charge)
    : m_project(project), m_charge([this, &charge](uint64_t bytes) {
        if (!m_isOverBudget && !charge(bytes)) m_isOverBudget = true;
        return !m_isOverBudget;
      }) {}

HRESULT NDxVbaProjectReader::Read(ControlIndexMap& indexes) {
  ComPtr<IStorage> vba;
  ComPtr<IStream> dir;
  if (Failed(m_project.OpenStorage(kVbaStorageName, vba)) ||
      Failed(vba->OpenStream(kDirStreamName, dir))) {
    return E_FAIL;
  }
  // The result is not needed: modules listed before a failure are still scanned, and with none the
  // loop does nothing.
  ReadDirStream(*dir);
  for (const auto& [name, module] : m_modules) {
    if (m_isOverBudget) break;
    // One unreadable module does not stop the others. If two declare the same control name, the
    // module later in name order sets the index.
    module.ScanSource(*vba, m_charge, indexes);
  }
  return S_OK;
}

HRESULT NDxVbaProjectReader::ReadDirStream(IStream& dir) {
  NDxVbaContainerReader reader(dir, m_charge);
  if (!reader.Open()) return E_FAIL;

  uint16_t codePage = code_page::kAnsi;
  // Records after a module's name describe that module, so this points at the current one; those
  // that come before any name are skipped. Later insertions into the map leave the pointer valid.
  NDxVbaModuleInfo* module = nullptr;
  uint16_t id = 0;
  Bytes data;
  while (ReadVbaDirRecord(id, data, reader)) {
    switch (static_cast<DirRecord>(id)) {
      case DirRecord::Terminator: return S_OK;
      case DirRecord::ProjectCodePage:
        codePage = ReadLeading<uint16_t>(data).value_or(codePage);
        break;
      case DirRecord::ModuleName:
        // A repeated name starts again with a fresh entry, dropping the earlier stream name and
        // offset.
        module = &m_modules
                      .insert_or_assign(MultiByteToWideChar(codePage, data),
                                        NDxVbaModuleInfo{.codePage = codePage})
                      .first->second;
        break;
      case DirRecord::ModuleStreamName:
        if (module) module->streamName = MultiByteToWideChar(module->codePage, data);
        break;
      case DirRecord::ModuleOffset:
        if (module) module->sourceOffset = ReadLeading<uint32_t>(data).value_or(0);
        break;
      default: break;
    }
  }
  return S_OK;
}

HRESULT NDxVbaModuleInfo::ScanSource(IStorage& vbaStorage, const ChargeUnpacked& charge,
                                     ControlIndexMap& indexes) const {
  ComPtr<IStream> stream;
  if (streamName.empty() || sourceOffset == kNoSource ||
      Failed(vbaStorage.OpenStream(streamName, stream))) {
    return E_FAIL;
  }
  // What comes before the offset is the module's compiled form, which is never read.
  NDxVbaContainerReader reader(*stream, charge);
  if (Failed(stream->Seek(sourceOffset, SeekOrigin::Current)) || !reader.Open()) return E_FAIL;
  Bytes source;
  // If the container breaks off, the source holds the chunks before that point, and the attributes
  // in them still count.
  reader.ReadToEnd(source);
  ParseVbControlAttributes(MultiByteToWideChar(codePage, source), indexes);
  return S_OK;
}

HRESULT ScanVbaProjectControls(IStorage* project, const ChargeUnpacked& charge,
                               ControlIndexMap& indexes) {
  if (!project) return E_FAIL;
  NDxVbaProjectReader reader(*project, charge);
  return reader.Read(indexes);
}

}  // namespace inlet
