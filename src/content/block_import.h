// Imports what stands between paragraphs, in whichever story, cell or container.
#pragma once

#include <functional>

#include "platform/lum/wml/content_item.h"

namespace inlet {

class NDxDocument;

/// Imports an item of a control or a tracked container as the place where that stands demands.
using ItemImporter = std::function<void(wml::WmlContentItem&)>;

/// The item may be left without its text.
void ImportBlockItem(NDxDocument& document, wml::WmlContentItem& item);

/// Imports the items in order until the user cancels.
void ImportBlockItems(NDxDocument& document, wml::WmlContents& items);

}  // namespace inlet
