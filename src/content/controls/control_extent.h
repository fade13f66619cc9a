// Where the content of a control around blocks, rows or cells begins and ends.
#pragma once

#include "platform/lum/wml/content_item.h"

namespace inlet {

/// The items inside a control or a tracked container; null for any other item.
const wml::WmlContents* FindWrappedItems(const wml::WmlContentItem& item);

/// Whether the item is a cell that continues a vertical merge. The host shows no such cell, so a
/// bracket stays out of it where it can.
bool IsMergeContinuation(const wml::WmlContentItem& item);

/// Whether the first item, looking through wrappers, is a row that begins with such a cell.
bool StartsWithMergedRow(const wml::WmlContents& contents);

/// Whether a cell that is not empty is among the items, looking through rows and wrappers.
bool HoldsCell(const wml::WmlContents& contents);

/// The paragraph in which the content ends, however deep in tables and containers. When it ends in
/// something else, such as an embedded document: the innermost cell around that, or else null.
const wml::WmlContentItem* FindClosingItem(const wml::WmlContents& contents);

}  // namespace inlet
