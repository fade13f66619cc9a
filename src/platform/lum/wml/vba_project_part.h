// The part that holds a document's macros: a compound file with the project's storages and streams.
#pragma once

#include "platform/lum/package/part.h"
#include "platform/os/storage.h"

namespace inlet::wml {

struct VbaProjectPart : lum::Part {
  static constexpr std::string_view kRelationship = "vbaProject";

  /// A fresh storage with the part's content, which the caller owns. A damaged file reports a
  /// problem and gives none.
  HRESULT GetStorage(ComPtr<IStorage>& storage) const;
};

}  // namespace inlet::wml
