// Turns a paragraph of the document into a pending paragraph, and writes it.
#pragma once

#include "platform/lum/wml/content_item.h"

namespace inlet {

class NDxDocument;
class NTxPendingParagraph;

namespace wml {
struct WmlParagraph;
}

void ImportParagraph(NDxDocument& document, wml::WmlParagraph& source);

/// Queues one child of a paragraph, or of a container inside a paragraph.
void ImportParagraphChild(NDxDocument& document, wml::WmlContentItem& child,
                          NTxPendingParagraph& paragraph);

/// Queues the children in order until the user cancels.
void ImportParagraphChildren(NDxDocument& document, wml::WmlContents& children,
                             NTxPendingParagraph& paragraph);

/// Writes a paragraph that is only a mark.
void WriteEmptyParagraph(NDxDocument& document);

}  // namespace inlet
