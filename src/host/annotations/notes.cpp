/*
 * Lets a note and its reference name each other without a property bag for each. SetProperties
 * takes a bag of the note template apart into a few fields, and GetBag builds an equal one on
 * demand; bags of other templates go to the base class. m_keepsLink tells which of the two forms
 * is current.
 */
#include "host/annotations/notes.h"

#include <algorithm>

#include "host/call_gate.h"
#include "host/document.h"
#include "host/text/range_collection.h"
#include "platform/host/properties/note.h"

namespace inlet::host {
namespace {

constexpr HostStoryId kNoteCollections[] = {HostStoryId::Footnotes, HostStoryId::Endnotes,
                                            HostStoryId::FootnoteReferences,
                                            HostStoryId::EndnoteReferences};

/// A template of the plug-in's is another copy of the same entries.
bool HasNoteTemplate(const lum::NPropertyBagRef& bag) {
  // Only the ids are compared, in order, since the address of a template says nothing about its
  // entries.
  return bag && std::ranges::equal(bag.Template().entries, GetNoteTemplate().entries, {},
                                   &PropertyInfo::id, &PropertyInfo::id);
}

}  // namespace

HRESULT NoteRange::GetProperties(lum::NPropertyBagRef& bag) {
  ADMIT_CALL();
  bag = GetBag();
  return S_OK;
}

HRESULT NoteRange::SetProperties(const lum::NPropertyBagRef& bag) {
  if (!HasNoteTemplate(bag)) {
    const HRESULT result = Range::SetProperties(bag);
    // A failed call keeps the old link, so the flag drops only once the base class has taken the
    // new bag.
    if (Succeeded(result)) m_keepsLink = false;
    return result;
  }
  ADMIT_CALL();
  ForgetBag();
  const auto partner = bag.Find(note::kLink);
  m_keepsLink = true;
  // A link that is present but null differs from an absent one, which the pointer alone could not
  // tell.
  m_hasPartner = partner.has_value();
  m_partner = partner.value_or(nullptr);
  m_hasCustomMark = bag.Find(note::kHasCustomMark);
  return S_OK;
}

lum::NPropertyBagRef NoteRange::GetBag() const {
  if (!m_keepsLink) return Range::GetBag();
  lum::NPropertyBagRef bag(GetNoteTemplate());
  if (m_hasPartner) bag.Set(note::kLink, m_partner);
  bag.SetIfPresent(note::kHasCustomMark, m_hasCustomMark);
  return bag;
}

void SetUpNotes(Document& document) {
  const StoryCollection& collections = document.Get<StoryCollection>();
  for (const HostStoryId id : kNoteCollections) {
    collections.Get(id).SetMaker(MakeCom<NoteRange, TrackedRange>);
  }
}

}  // namespace inlet::host
