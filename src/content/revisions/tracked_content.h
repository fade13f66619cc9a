// Marks inserted, deleted and moved content with its author and date.
#pragma once

#include "content/block_import.h"
#include "platform/lum/wml/content_item.h"
#include "values/property_bag.h"

namespace inlet {

class NDxDocument;
class NTxPendingParagraph;
struct NTxRunList;

namespace wml {
struct MarkRevisions;
struct WmlInsDel;
}  // namespace wml

/// `paragraph` is null for a container between paragraphs.
void ImportRevisionContainer(NDxDocument& document, wml::WmlInsDel& container,
                             NTxPendingParagraph* paragraph);

/// A container around rows or cells. `importItem` gets all that it holds.
void ImportRevisionContainer(NDxDocument& document, wml::WmlInsDel& container,
                             const ItemImporter& importItem);

/// Gives a run the revisions that are open around one of its items.
void ReadRunRevision(NDxDocument& document, wml::RunContentKind item, NTxRunList& runList);

/// The revisions that the mark of a paragraph or a row names itself. Each but a deletion ends the
/// open container of its kind.
void ConvertMarkRevisions(NDxDocument& document, const wml::MarkRevisions& revisions,
                          lum::NPropertyBagRef& runBag);

}  // namespace inlet
