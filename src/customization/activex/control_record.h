// What an ActiveX control's part says of the control, kept until the end of the import makes it.
#pragma once

#include "platform/os/stream.h"
#include "platform/os/text.h"

namespace inlet {

/// How the control keeps its state.
enum class PersistenceKind : uint32_t { Stream = 2, Storage = 3, PropertyBag = 4 };

struct ControlRecord {
  WStr classId;  // braced
  PersistenceKind persistenceKind = PersistenceKind::PropertyBag;
  WStr license;
  /// An `IStream`, an `IStorage` or a `PropertyBagImpl`, by the kind; none when the data is
  /// missing.
  ComPtr<IUnknown> persistedData;
};

}  // namespace inlet
