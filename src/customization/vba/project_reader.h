// Reads as much of a VBA project as names its form controls: the "dir" stream of the "VBA" storage,
// which lists the modules, and the source text of each module. Nothing is ever run or compiled.
#pragma once

#include <memory>

#include "customization/vba/container_reader.h"
#include "customization/vba/control_attributes.h"
#include "platform/os/storage.h"

namespace inlet {

/// One module, as the records of the "dir" stream describe it.
struct NDxVbaModuleInfo {
  uint16_t codePage = 0;  // that of the project when the module's name came
  WStr streamName;
  uint32_t sourceOffset = 0;  // where the compressed source begins, after the compiled form

  /// Fails when the module cannot be read; that is no failure of the project.
  HRESULT ScanSource(IStorage& vbaStorage, const ChargeUnpacked& charge,
                     ControlIndexMap& indexes) const;
};

class NDxVbaProjectReader {
 public:
  NDxVbaProjectReader(IStorage& project, const ChargeUnpacked& charge);
  NDxVbaProjectReader(const NDxVbaProjectReader&) = delete;
  NDxVbaProjectReader& operator=(const NDxVbaProjectReader&) = delete;

  /// Fails without a "VBA" storage with a "dir" stream. Modules go in the order of their names.
  HRESULT Read(ControlIndexMap& indexes);
  /// Fails unless the stream begins a compressed container.
  HRESULT ReadDirStream(IStream& dir);

  /// Whether the import may unpack no more, so that the scan stopped.
  bool IsOverBudget() const { return m_isOverBudget; }

 private:
  IStorage& m_project;
  ChargeUnpacked m_charge;                     // refuses all once the import's limit is reached
  std::map<WStr, NDxVbaModuleInfo> m_modules;  // by module name
  bool m_isOverBudget = false;
};

/// One record of the "dir" stream: false when the container ends before the record does.
bool ReadVbaDirRecord(uint16_t& id, Bytes& data, NDxVbaContainerReader& reader);

/// Adds the controls that the project's modules declare. Fails without a storage.
HRESULT ScanVbaProjectControls(IStorage* project, const ChargeUnpacked& charge,
                               ControlIndexMap& indexes);

}  // namespace inlet
