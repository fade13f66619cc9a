/*
 * Writes text, marks and properties into whichever story holds the given position, and opens
 * cursors for reading. Run bags are first exchanged for pooled ones whose special flag fits the
 * character, so that the stories hold only shared bags. A refused call leaves the stories
 * unchanged.
 */
#include "host/text/text_service.h"

#include "host/call_gate.h"
#include "host/document.h"
#include "host/text/paragraph_cursor.h"
#include "platform/host/properties/paragraph.h"
#include "platform/host/properties/run.h"
#include "platform/host/properties/table.h"

namespace inlet::host {
namespace {

constexpr const char* kOutsideStory = "a position is outside every story";
constexpr const char* kStoryFull = "the story is full";

}  // namespace

HRESULT TextService::OpenRange(TextRange range, ComPtr<INTxParagraphCursor>& cursor) {
  ADMIT_CALL();
  const Story* story = m_document.FindStory(range);
  if (!story) return E_INVALIDARG;
  cursor = MakeCom<ParagraphCursor>(*story, range);
  return S_OK;
}

HRESULT TextService::InsertText(Position position, WStrView text, const lum::NPropertyBagRef& bag) {
  ADMIT_CALL();
  return Insert(position, text, ShareRunBag(bag, false));
}

HRESULT TextService::InsertSpecialChar(Position position, SpecialChar code,
                                       const lum::NPropertyBagRef& bag) {
  ADMIT_CALL();
  const auto character = static_cast<char16_t>(code);
  return Insert(position, {&character, 1}, ShareRunBag(bag, true));
}

HRESULT TextService::InsertParagraphMark(Position position, const lum::NPropertyBagRef& runBag,
                                         const lum::NPropertyBagRef& paragraphBag) {
  ADMIT_CALL();
  return InsertMark(position, kParagraphMark, runBag, paragraphBag);
}

HRESULT TextService::ApplyRunProperties(TextRange range, const lum::NPropertyBagRef& bag) {
  ADMIT_CALL();
  Story* story = m_document.FindStory(range);
  if (!story) return RefuseCall(kOutsideStory);
  story->Restyle(range, [&](PooledBag old) {
    // The old bag is pooled and may serve many other runs, so the merge is done on a copy.
    lum::NPropertyBagRef merged = *old;
    CopyPropertiesExceptParent(bag, merged);
    // The old bag's flag decides, not the applied one's: special characters stay special and plain
    // text stays plain.
    return ShareRunBag(merged, old->Get(run::kSpecial));
  });
  return S_OK;
}

HRESULT TextService::SetParagraphBag(TextRange paragraph, const lum::NPropertyBagRef& bag) {
  ADMIT_CALL();
  Story* story = m_document.FindStory(paragraph);
  // Only the start of `paragraph` is used to find the mark. Text after the last mark has none to
  // hold a bag, so the call is refused there.
  if (story && bag && story->SetParagraphBag(paragraph.start, m_document.GetBags().Share(bag))) {
    return S_OK;
  }
  return RefuseCall("there is no paragraph to take the properties");
}

HRESULT TextService::UpdateRange(TextRange range) {
  ADMIT_CALL();
  m_updatedRanges.push_back(range);
  return S_OK;
}

HRESULT TextService::InsertMark(Position position, char16_t mark,
                                const lum::NPropertyBagRef& runBag,
                                const lum::NPropertyBagRef& paragraphBag) {
  Story* story = m_document.FindStory({position, 0});
  // Room means strictly less than what is left of the span, so a story stops at 268435455
  // characters and its end never reaches the next kind's first position.
  if (!story || !story->HasRoomFor(1)) return RefuseCall(story ? kStoryFull : kOutsideStory);
  const PooledBag bag = ShareParagraphBag(paragraphBag);
  story->InsertMark(position, mark, ShareRunBag(runBag, false), bag);
  return S_OK;
}

HRESULT TextService::Insert(Position position, WStrView text, PooledBag bag) {
  Story* story = m_document.FindStory({position, 0});
  if (!story || !story->HasRoomFor(text.size())) {
    return RefuseCall(story ? kStoryFull : kOutsideStory);
  }
  story->Insert(position, text, bag);
  return S_OK;
}

PooledBag TextService::ShareParagraphBag(const lum::NPropertyBagRef& bag) {
  BagPool& pool = m_document.GetBags();
  if (!bag) return pool.Share(lum::NPropertyBagRef(GetDefaultParagraphTemplate()));
  // Each row has an atom of its own.
  return bag.Has(table::kCells) ? pool.Keep(bag) : pool.Share(bag);
}

// Gives the pooled bag for a look with the special flag as asked. A bag that already fits goes
// straight to the pool; others go through a small table of earlier corrections.
PooledBag TextService::ShareRunBag(const lum::NPropertyBagRef& bag, bool isSpecial) {
  BagPool& pool = m_document.GetBags();
  if (bag && bag.Get(run::kSpecial) == isSpecial) return pool.Share(bag);

  // A look that lacks the flag, or has it wrongly, is corrected once while it keeps coming.
  auto& corrections = m_corrections[isSpecial];
  // Each storage has one slot out of 64, and a later bag that falls on the same slot replaces the
  // entry. The cost is only that the correction is made again.
  Correction& last = corrections[StoragePlace(bag, corrections.size())];
  // An unused slot has an empty `from`, which could match a null bag, so `to` is tested first.
  if (last.to && last.from.Bag() == bag.Bag()) return last.to;
  lum::NPropertyBagRef copy = bag ? bag : lum::NPropertyBagRef(GetDefaultRunTemplate());
  if (!isSpecial) {
    copy.Remove(run::kSpecial);
  } else if (copy.Has(run::kSpecial)) {
    // The flag is there but false, so it is overwritten in place.
    copy.Set(run::kSpecial, true);
  } else {
    // The brackets of each control have a bag of their own. Where a bag holds nothing else of
    // the flag's group, it takes that group from a bag that holds only the flag, so that the
    // brackets of thousands of controls share one group.
    if (!m_specialFlag || &m_specialFlag.Template() != &copy.Template()) {
      m_specialFlag = lum::NPropertyBagRef(copy.Template());
      m_specialFlag.Set(run::kSpecial, true);
    }
    // Only what `copy` lacks is filled in, here the flag; the properties it has keep their values.
    MergeMissingProperties(m_specialFlag, copy);
  }
  last = {bag, pool.Share(copy)};
  return last.to;
}

}  // namespace inlet::host
