// Content that a document keeps in a part of its own (w:altChunk), for the host to import.
#pragma once

#include <optional>

#include "platform/os/stream.h"
#include "platform/os/text.h"

namespace inlet {

class NDxDocument;

namespace wml {
struct WmlAltChunk;
}

/// Null when the part is missing or cannot be read whole, and when there is no story to take it.
ComPtr<IStream> ReadRelatedPartToStream(NDxDocument& document,
                                        const std::optional<WStr>& relationshipId);

/// Inserts the chunk at once.
void ImportAltChunk(NDxDocument& document, const wml::WmlAltChunk& chunk);

}  // namespace inlet
