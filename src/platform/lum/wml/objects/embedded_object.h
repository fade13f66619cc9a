// The data of an embedded object, as the host loads it: always a compound file.
#pragma once

#include "platform/lum/package/part.h"

namespace inlet::wml {

/// The storage of an embedded object's part. A part that is no compound file (a packed workbook,
/// say) becomes a storage of no class whose one stream, `Package`, holds its bytes unread. A
/// damaged compound file gives no storage and a problem.
HRESULT OpenEmbeddedStorage(const lum::Part& part, ComPtr<IStorage>& storage);

}  // namespace inlet::wml
