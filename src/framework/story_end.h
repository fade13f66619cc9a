// Every story ends in a paragraph mark, and not in one that ends a table row.
#pragma once

#include "platform/host/text.h"

namespace inlet {

class NTxStoryContext;

/// Writes a mark at the context's position unless `text` already ends as a story must.
void EnsureClosingMark(NTxStoryContext& story, TextRange text);

}  // namespace inlet
