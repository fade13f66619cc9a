// The OLE objects and controls of VML pictures, as they wait for the end of the import, which makes
// them on the shapes that show them.
#pragma once

#include <memory>

#include "customization/activex/control_record.h"
#include "platform/lum/vml/picture.h"
#include "platform/os/storage.h"

namespace inlet {

/// An o:OLEObject, and what the part of an embedded one holds.
struct OleObjectRecord {
  WStr partName;
  WStr contentType;
  WStr relationshipType;     // in full, as the package writes it
  ComPtr<IStorage> storage;  // none for a link, and when the part holds none
  std::unique_ptr<vml::NVmlOleData> data;
};

/// A w:control, and what its ActiveX part says of it.
struct ControlEntry {
  std::unique_ptr<vml::NVmlCtrolData> data;
  std::unique_ptr<ControlRecord> record = std::make_unique<ControlRecord>();
};

}  // namespace inlet
