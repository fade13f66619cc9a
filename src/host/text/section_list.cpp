/*
 * Keeps the main story's sections in text order, each with a bag and a marker at the break that
 * ends it. The last section has no break and runs to the story's end, so the list is never empty.
 * Bounds are worked out from the markers when asked for, so inserted text needs no correction
 * here. A new break goes into the text first, through the text service, and only then does the
 * list gain an entry.
 */
#include "host/text/section_list.h"

#include <algorithm>

#include "host/call_gate.h"
#include "host/document.h"
#include "host/text/text_service.h"
#include "platform/host/properties/section.h"

namespace inlet::host {
namespace {

constexpr const char* kNoSuchSection = "there is no such section";

}  // namespace

SectionList::SectionList(Document& document)
    : m_document(document),
      m_story(document.GetStory(StoryKind::Main)),
      m_sections{{nullptr, lum::NPropertyBagRef(GetDefaultSectionTemplate())}} {}

HRESULT SectionList::FindSectionAt(Position position, int32_t& index) {
  ADMIT_CALL();
  const auto found = Find(position);
  if (found) index = static_cast<int32_t>(*found);
  return found ? S_OK : E_INVALIDARG;
}

HRESULT SectionList::GetSectionBag(int32_t index, lum::NPropertyBagRef& bag) {
  ADMIT_CALL();
  if (index < 0 || index >= Count()) return RefuseCall(kNoSuchSection);
  bag = m_sections[index].bag;
  return S_OK;
}

HRESULT SectionList::SetSectionBag(int32_t index, const lum::NPropertyBagRef& bag,
                                   SectionChange change) {
  ADMIT_CALL();
  if (index < 0 || index >= Count()) return RefuseCall(kNoSuchSection);
  lum::NPropertyBagRef& own = m_sections[index].bag;
  if (change == SectionChange::Remove) {
    // Only the ids in `bag` count here; its values are ignored.
    bag.ForEachProperty([&](PropertyId id, PropertyValue) { own.ClearProperty(id); });
  } else if (lum::IsPropertyBagEmpty(own) && !bag.GetParentBag()) {
    own = bag;  // shared until one of the two is written
  } else {
    CopyPropertiesExceptParent(bag, own);
  }
  return S_OK;
}

HRESULT SectionList::InsertSectionBreak(Position position, const lum::NPropertyBagRef& runBag,
                                        const lum::NPropertyBagRef& paragraphBag) {
  ADMIT_CALL();
  const auto index = Find(position);
  if (!index) return RefuseCall("a section break must be in the main story");
  const HRESULT result = Text().InsertMark(position, kSectionBreak, runBag, paragraphBag);
  if (Failed(result)) return result;

  // The new entry takes the part up to the break and starts with the same bag; the old entry keeps
  // its end and becomes the part after. With `Side::Next`, text inserted right before the break
  // pushes the marker along with it.
  Section first{&m_story.AddMarker(position, Marker::Side::Next), m_sections[*index].bag};
  m_sections.insert(m_sections.begin() + *index, std::move(first));
  return S_OK;
}

Position SectionList::EndOf(const Section& section) const {
  return section.end ? m_story.PositionOf(*section.end) + 1 : m_story.GetRange().End();
}

TextService& SectionList::Text() {
  if (!m_text) m_text = &m_document.Get<TextService>();
  return *m_text;
}

// A break belongs to the section it ends: with one at 10, `EndOf` gives 11, so position 10 is in
// that section and 11 in the next.
std::optional<size_t> SectionList::Find(Position position) const {
  if (m_document.FindStory({position, 0}) != &m_story) return std::nullopt;
  const auto endsBefore = [&](const Section& section) { return EndOf(section) <= position; };
  // Most often the position is where the next break goes, or at the break just made.
  const size_t last = m_sections.size() - 1;
  if (last == 0 || endsBefore(m_sections[last - 1])) return last;
  if (last == 1 || endsBefore(m_sections[last - 2])) return last - 1;
  // The last section is left out of the search, so the story's end, where no section follows,
  // still falls to it.
  return std::partition_point(m_sections.begin(), m_sections.end() - 1, endsBefore) -
         m_sections.begin();
}

}  // namespace inlet::host
