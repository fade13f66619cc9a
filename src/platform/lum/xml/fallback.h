// Readers only ever meet the mc:AlternateContent that they can choose from. The parser replaces
// any other by the children of its mc:Fallback.
#pragma once

namespace inlet::xml {

class Element;

/// True unless it offers a drawing or one of the product's extensions, or is part of a drawing or
/// of a picture bullet. `parent` is null for a block.
bool YieldsToFallback(const Element& alternateContent, const Element* parent);

}  // namespace inlet::xml
