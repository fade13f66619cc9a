// The macros go to the host whole, as a copy that it keeps. The import reads nothing of them but
// the names and indexes of the form controls.

#include "drawing/drawing_importer.h"
#include "framework/importer.h"
#include "platform/os/variant.h"

namespace inlet {

void NTxDocumentImporter::SetVbaProjectStorage(IStorage& project, const ChargeUnpacked& charge) {
  if (!m_site || IsCancelled()) return;
  ComPtr<IStorage> copy;
  if (Succeeded(StgCreateDocfileOnILockBytes(CreateMemoryLockBytes(), copy)) &&
      Succeeded(project.CopyTo(*copy))) {
    VARIANT value{ComPtr<IUnknown>(copy)};
    m_site->GetProperty(SiteProperty::VbaProject, 0, value);
  }
  // The scan reads the original, and goes on whatever became of the copy.
  if (!IsCancelled()) GetDrawingImporter().ReadVbaControlIndexes(project, charge);
}

}  // namespace inlet
