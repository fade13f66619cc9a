/*
 * Keeps one list of classes for the process, guarded by a mutex, which ClassTable changes and the
 * free functions search. CoCreateInstance runs the factory of the entry it finds.
 * OleLoadFromStream reads an id, makes the object through CoCreateInstance and passes it the same
 * stream, now positioned after the id.
 */
#include "platform/os/class_table.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/os/persist.h"
#include "platform/os/std_font.h"

namespace inlet {
namespace {

class Table {
 public:
  void Add(ClassEntry entry) {
    const std::scoped_lock lock(m_mutex);
    // Erasing first keeps class ids unique, so the first match in Find is the only one.
    std::erase_if(m_entries, [&](const ClassEntry& e) { return e.classId == entry.classId; });
    m_entries.push_back(std::move(entry));
  }

  void Remove(const GUID& classId) {
    const std::scoped_lock lock(m_mutex);
    std::erase_if(m_entries, [&](const ClassEntry& e) { return e.classId == classId; });
  }

  std::optional<ClassEntry> Find(const GUID& classId) {
    const std::scoped_lock lock(m_mutex);
    const auto found = std::ranges::find(m_entries, classId, &ClassEntry::classId);
    if (found == m_entries.end()) return std::nullopt;
    // A copy, so the caller can run the factory after the lock is released. A factory may then use
    // the table itself without deadlock, and a concurrent Remove cannot pull the entry away.
    return *found;
  }

 private:
  std::mutex m_mutex;
  std::vector<ClassEntry> m_entries{{CLSID_StdFont, u"StdFont", &CreateStdFont}};
};

Table& GetTable() {
  // Made on first use, so other static initialisers can already add classes.
  static Table table;
  return table;
}

}  // namespace

void ClassTable::Add(ClassEntry entry) { GetTable().Add(std::move(entry)); }

void ClassTable::Remove(const GUID& classId) { GetTable().Remove(classId); }

HRESULT CLSIDFromString(WStrView text, GUID& classId) {
  const auto parsed = ParseGuid(ToUtf8(text));
  if (!parsed) return CO_E_CLASSSTRING;
  classId = *parsed;
  return S_OK;
}

HRESULT ProgIDFromCLSID(const GUID& classId, WStr& progId) {
  const auto entry = GetTable().Find(classId);
  if (!entry) return REGDB_E_CLASSNOTREG;
  progId = entry->progId;
  return S_OK;
}

HRESULT CoCreateInstance(const GUID& classId, ComPtr<IUnknown>& object) {
  object = nullptr;
  const auto entry = GetTable().Find(classId);
  if (!entry) return REGDB_E_CLASSNOTREG;
  object = entry->make();
  return object ? S_OK : E_OUTOFMEMORY;
}

HRESULT OleLoadFromStream(IStream& stream, ComPtr<IUnknown>& object) {
  object = nullptr;
  GUID classId;
  size_t count = 0;
  HRESULT result = stream.Read({reinterpret_cast<uint8_t*>(&classId), sizeof(classId)}, count);
  if (Failed(result)) return result;
  // The stream ended inside the id.
  if (count != sizeof(classId)) return E_UNEXPECTED;

  // Kept apart from `object` until Load succeeds, so a caller never receives a half-loaded object;
  // on failure this reference releases it.
  ComPtr<IUnknown> made;
  result = CoCreateInstance(classId, made);
  if (Failed(result)) return result;
  const auto persistence = Query<IPersistStream>(made.Get());
  if (!persistence) return E_NOINTERFACE;
  result = persistence->Load(stream);
  if (Succeeded(result)) object = std::move(made);
  return result;
}

}  // namespace inlet
