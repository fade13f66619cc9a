// The member "lists", and how a paragraph's properties refer to a list.
#pragma once

#include "cli/json/json.h"
#include "platform/host/numbering_revision.h"

namespace inlet::cli {

void WriteLists(Json& json, const host::Document& document);

/// The list's index in "lists".
void Write(Json& json, INTxHostList& list);
void Write(Json& json, TxAutoNumRM& mark);

}  // namespace inlet::cli
