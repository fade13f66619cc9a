/*
 * Records the host's section at the insertion point and later writes its values over those of
 * inserted sections. The constructor must run before the insert, as it reads the section's bag and
 * whether the insert goes to an empty end. The two Adjust methods then choose which properties
 * Restore puts back.
 */
#include "framework/insertion_paragraph_info.h"

#include <algorithm>

#include "framework/host_paragraph.h"
#include "platform/host/properties/section.h"

namespace inlet {
namespace {

using lum::NPropertyBagRef;

/// The headers, the footers and the custom numbers.
bool IsKept(PropertyId id) {
  const auto isSame = [id](const PropertyInfo& property) { return property.id == id; };
  return std::ranges::any_of(section::kHeadersAndFooters, isSame) ||
         std::ranges::any_of(section::kCustomNumbers, isSame);
}

bool IsNotKept(PropertyId id) { return !IsKept(id); }
bool IsAny(PropertyId) { return true; }

bool HasKeptProperty(const NPropertyBagRef& bag) {
  // A header slot counts only if its record has a story, while a custom number counts by being
  // present.
  const auto hasStory = [&](const Property<HeaderFooterRecord>& slot) {
    const HeaderFooterRecord* record = bag.Get(slot);
    return record && record->story;
  };
  const auto has = [&](const PropertyInfo& property) { return bag.Has(property); };
  return std::ranges::any_of(section::kHeadersAndFooters, hasStory) ||
         std::ranges::any_of(section::kCustomNumbers, has);
}

bool IsEmpty(const HostParagraph& paragraph) {
  const auto range = paragraph.GetRange();
  // The range includes the mark, so an empty paragraph has length 1, or 0 for the text after the
  // last mark, which has no bag.
  const int32_t markLength = paragraph.GetBag() ? 1 : 0;
  return range && range->length == markLength;
}

}  // namespace

NTxInsertionParagraphInfo::NTxInsertionParagraphInfo(INTxSectionList& sections, INTxTextStory& text,
                                                     Position position) {
  // m_bag stays null here, and Restore then changes nothing.
  if (Failed(sections.FindSectionAt(position, m_index))) return;
  sections.GetSectionBag(m_index, m_bag);
  m_isAtEmptyEnd = m_index == sections.Count() - 1 && IsEmpty(HostParagraph(text, position));
  m_hasKeptProperty = HasKeptProperty(m_bag);
}

void NTxInsertionParagraphInfo::AdjustForPaste(NPropertyBagRef& bag, int32_t index,
                                               bool isFinal) const {
  if (index == m_index) {
    // With another text direction the host's section is kept whole; otherwise it keeps only its
    // start.
    if (bag.Get(section::kTextDirection) != m_bag.Get(section::kTextDirection)) {
      return Restore(bag, IsAny);
    }
    bag.Set(section::kStart, m_bag.Get(section::kStart));
  }
  // If the host's only section is number 0 and has a header, the final section gets all the host's
  // values back, even at an empty end. As number 2 at an empty end it would be replaced.
  if (isFinal && !MayReplaceFinalSection()) Restore(bag, IsAny);
}

void NTxInsertionParagraphInfo::AdjustForCellInsert(NPropertyBagRef& bag, int32_t index,
                                                    bool isFinal) const {
  if (isFinal && !MayReplaceFinalSection()) Restore(bag, IsKept);
  // Sections in between leave here untouched. The host's own section, if not final, gets back
  // everything but headers, footers and custom numbers, so the inserted ones stay.
  if (index != m_index && (!isFinal || (m_isAtEmptyEnd && !m_hasKeptProperty))) return;
  Restore(bag, IsNotKept);
}

void NTxInsertionParagraphInfo::Restore(NPropertyBagRef& bag, bool (*isChosen)(PropertyId)) const {
  if (!m_bag) return;
  // Walks the template's entries and not the host's bag, since a property that the host lacks must
  // be removed from the inserted section.
  for (const PropertyInfo& property : GetDefaultSectionTemplate().entries) {
    if (!isChosen(property.id)) continue;
    if (const PropertyValue* value = m_bag.FindPropertyValue(property.id)) {
      bag.SetProperty(property.id, *value);
    } else {
      bag.Remove(property);
    }
  }
}

}  // namespace inlet
