// Reads who made a tracked change, and when, into the host's records.
#pragma once

#include "platform/host/properties/records.h"
#include "values/property_bag.h"

namespace inlet {

class NTxDocumentImporter;

namespace wml {
struct WmlChangeAttr;
}

/// Adds the author to the host's list. Without a date, the one of `previous` is kept.
ChangeRecord ReadChangeAttributes(NTxDocumentImporter& importer,
                                  const wml::WmlChangeAttr& attributes, ChangeRecord previous = {});

/// The record of a run bag, or the empty one.
RevisionRecord ReadRunRevisionRecord(const lum::NPropertyBagRef& runBag);

}  // namespace inlet
