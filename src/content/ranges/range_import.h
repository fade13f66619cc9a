// Hands the marks of bookmarks, permissions and comment ranges to their managers.
#pragma once

#include "platform/lum/wml/content_item.h"

namespace inlet {

class NTxDocumentImporter;
class NTxPendingParagraph;

/// A mark in a paragraph is queued there. One between paragraphs, for which `paragraph` is null,
/// falls at the current position. A mark that lacks what identifies it is dropped.
void ImportRangeMark(NTxDocumentImporter& importer, const wml::WmlContentItem& mark,
                     NTxPendingParagraph* paragraph);

}  // namespace inlet
