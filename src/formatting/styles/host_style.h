// Reads of host styles that give null, or an empty name, where the host has no answer.
#pragma once

#include "platform/host/styles.h"

namespace inlet {

bool IsOfType(INTxHostStyle* style, StyleType type);
bool IsChangedByUser(INTxHostStyle* style);

WStr NameOf(INTxHostStyle* style);
lum::NPropertyBagRef BagOf(INTxHostStyle* style);
INTxHostStyle* BaseOf(INTxHostStyle* style);
ComPtr<INTxHostStyle> LinkOf(INTxHostStyle* style);

/// Only paragraph and table styles have a companion, and only companions an owner.
ComPtr<INTxHostStyle> CompanionOf(INTxHostStyle* style);
ComPtr<INTxHostStyle> OwnerOf(INTxHostStyle* companion);
/// The bag of the style's companion.
lum::NPropertyBagRef RunBagOf(INTxHostStyle* style);

ComPtr<INTxHostStyle> FindStyle(INTxStyleSheet& sheet, WStrView name);
ComPtr<INTxHostStyle> FindStyle(INTxStyleSheet& sheet, BuiltinStyle index);

/// The style that a run or paragraph bag names.
INTxHostStyle* GetStyleReference(const lum::NPropertyBagRef& bag);
void SetStyleRef(lum::NPropertyBagRef& bag, INTxHostStyle* style);

}  // namespace inlet
