// The properties that tie a footnote or an endnote and its reference to each other. Both have them.
#pragma once

#include "values/property_bag.h"

namespace inlet {

struct INTxHostRange;

namespace note {

/// A reference's note, or a note's reference.
inline constexpr Property<INTxHostRange*> kLink{0xE0000001, "link"};
/// The reference shows the characters that follow it, not a number.
inline constexpr Property<Flag> kHasCustomMark{0xE0000002, "hasCustomMark"};

using Properties = PropertySet<kLink, kHasCustomMark>;

}  // namespace note

const NPropertyBagTemplate& GetNoteTemplate();

}  // namespace inlet
