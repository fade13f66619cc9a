/*
 * Opens a part that the current part refers to as a stream and, for an alternative-format chunk,
 * hands that stream to the document, or inserts nothing when no stream came back.
 */
#include "content/part_stream.h"

#include "framework/dx_document.h"
#include "platform/lum/wml/paragraph.h"

namespace inlet {

ComPtr<IStream> ReadRelatedPartToStream(NDxDocument& document,
                                        const std::optional<WStr>& relationshipId) {
  const lum::Part* source = document.GetCurrentPart();
  if (!relationshipId || !source || !document.HasCurrentStory()) return nullptr;

  ComPtr<IStream> content;
  // Relationship ids are resolved from the current part, since each part has its own.
  if (const auto part = source->GetRelatedPart(*relationshipId)) part->OpenStream(content);
  return content;
}

void ImportAltChunk(NDxDocument& document, const wml::WmlAltChunk& chunk) {
  if (const auto content = ReadRelatedPartToStream(document, chunk.relationshipId)) {
    document.InsertContentStream(*content);
  }
}

}  // namespace inlet
