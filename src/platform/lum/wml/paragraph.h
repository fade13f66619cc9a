// A paragraph, and the reference to a part whose content belongs in the text.
#pragma once

#include <optional>

#include "platform/lum/wml/content_item.h"
#include "platform/lum/wml/properties/paragraph_pr.h"
#include "platform/os/text.h"

namespace inlet::wml {

struct WmlParagraph : WmlContentItem {
  WmlParagraph() : WmlContentItem(ContentKind::Paragraph) {}

  /// One model for all paragraphs with the same markup.
  std::shared_ptr<const ParagraphPr> properties;
  WmlContents contents;
};

struct WmlAltChunk : WmlContentItem {
  WmlAltChunk() : WmlContentItem(ContentKind::PartStream) {}

  std::optional<WStr> relationshipId;
};

}  // namespace inlet::wml
