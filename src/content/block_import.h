// Imports what stands between paragraphs, in whichever story, cell or container.
#pragma once

#include "platform/lum/wml/content_item.h"

namespace inlet {

class NDxDocument;

/// The item may be left without its text.
void ImportBlockItem(NDxDocument& document, wml::WmlContentItem& item);

/// Imports the items in order until the user cancels.
void ImportBlockItems(NDxDocument& document, wml::WmlContents& items);

}  // namespace inlet
