/*
 * Keeps the ranges of each kind sorted by their start, so that places and anchors are found by
 * binary search. StoryCollection makes one RangeCollection for each id and hands it out on
 * request. CreateRange finds the place, lets Make build the range and inserts it there;
 * InsertObject builds on that. Ranges that are passed back in are looked up by their order first
 * and then by identity.
 */
#include "host/text/range_collection.h"

#include <algorithm>

#include "host/call_gate.h"
#include "host/document.h"

namespace inlet::host {
namespace {

using enum HostStoryId;

/// Their ranges divide the text of a kind of story among them.
constexpr HostStoryId kSubStories[] = {Footnotes, Endnotes, HeadersFooters, Comments, TextBoxes};

// A new range here takes no text from its neighbours, and goes behind those of equal order.
constexpr HostStoryId kOtherCollections[] = {
    FloatingAnchors, InlineAnchors, FootnoteReferences, EndnoteReferences, CustomXmlElements,
    BuildingBlocks,  Bookmarks,     CommentRanges,      Equations,         AutoRanges};

/// Empty ranges come first at one start, because an insertion there moves only the others.
std::pair<Position, bool> OrderOf(TextRange range) { return {range.start, range.length > 0}; }

}  // namespace

RangeCollection::RangeCollection(Document& document, HostStoryId id)
    : m_document(document), m_id(id), m_isSubStory(std::ranges::count(kSubStories, id) != 0) {}

HRESULT RangeCollection::CreateRange(TextRange range, ComPtr<INTxHostRange>& created) {
  ADMIT_CALL();
  Story* story = m_document.FindStory({range.start, 0});
  if (!story) return RefuseCall("a range starts outside every story");
  // In a story that ends at 100, a range from 90 with length 50 is cut to 10. A negative length
  // becomes 0.
  range.length = std::clamp(range.length, 0, story->GetRange().End() - range.start);

  // Text inserted at the start of a sub-story belongs to it, until a new one claims that text.
  const auto atStart = m_isSubStory ? TrackedRange::AtStart::Grows : TrackedRange::AtStart::Moves;
  const size_t place = m_isSubStory ? LowerBound(range) : UpperBound(range);
  // The sub-story that began here gives up its leading text. If it covered 10 to 18 and the new
  // one takes 3 characters, it keeps 13 to 18, and the new one goes in front of it. If the new one
  // is longer, it is left empty rather than with a negative length.
  if (m_isSubStory && place < m_ranges.Size() && m_ranges[place]->Get().start == range.start) {
    const int32_t rest = std::max(0, m_ranges[place]->Get().length - range.length);
    m_ranges[place]->m_extent = TrackedRange(*story, {range.End(), rest}, atStart);
  }
  created = m_ranges.Insert(place, Make(TrackedRange(*story, range, atStart)));
  return S_OK;
}

HRESULT RangeCollection::InsertObject(Position position, INTxMathObject& object,
                                      ComPtr<INTxHostRange>& created) {
  ADMIT_CALL();
  if (m_id != Equations) return RefuseCall("the collection holds no objects");
  const HRESULT result = CreateRange({position, 0}, created);
  // The cast holds because CreateRange hands out nothing but what Make returns, which is a Range.
  if (Succeeded(result)) static_cast<Range&>(*created).GetExtras().object = &object;
  return result;
}

HRESULT RangeCollection::RemoveRange(INTxHostRange& range) {
  ADMIT_CALL();
  const auto index = FindIndex(range);
  if (!index) return RefuseCall("the range is not in the collection");
  // Taken over before the erasure, so that the collection still holds a reference to the range
  // after it has left the sequence.
  m_removed.push_back(m_ranges[*index]);
  m_ranges.Erase(*index);
  return S_OK;
}

HRESULT RangeCollection::GetAt(int32_t index, ComPtr<INTxHostRange>& range) {
  ADMIT_CALL();
  if (index < 0 || index >= Count()) return E_INVALIDARG;
  range = m_ranges[index];
  return S_OK;
}

HRESULT RangeCollection::IndexOfRange(INTxHostRange& range, int32_t& index) {
  ADMIT_CALL();
  const auto found = FindIndex(range);
  if (found) index = static_cast<int32_t>(*found);
  return found ? S_OK : E_INVALIDARG;
}

INTxShapeLayout* RangeCollection::FindAnchor(Position position) {
  // A length of 1 sorts behind the empty ranges at this position, so the search lands on the first
  // one there that has text.
  const size_t index = LowerBound({position, 1});
  const bool isThere = index < m_ranges.Size() && m_ranges[index]->Get().start == position;
  return isThere ? m_ranges[index]->GetShape() : nullptr;
}

std::optional<size_t> RangeCollection::FindIndex(const INTxHostRange& range) const {
  // Mostly it is the range that was made last, at the end of the text.
  const size_t count = m_ranges.Size();
  if (count > 0 && m_ranges[count - 1].Get() == &range) return count - 1;
  // The range must be a Range, as the ones made here are; the cast does not check it.
  const TextRange extent = static_cast<const Range&>(range).Get();
  // Several ranges can be equal in order, so this walks back from behind the last of them and
  // compares addresses. The first one of another order ends the search, since the sequence is
  // sorted.
  for (size_t index = UpperBound(extent); index-- > 0;) {
    if (m_ranges[index].Get() == &range) return index;
    if (OrderOf(m_ranges[index]->Get()) != OrderOf(extent)) break;
  }
  return std::nullopt;
}

ComPtr<Range> RangeCollection::Make(TrackedRange extent) {
  // The sequence points at the element itself, so m_anchors must not move its elements as it
  // grows.
  if (m_holdsAnchors) return &m_anchors.emplace_back(extent);
  return m_maker ? m_maker(extent) : &m_document.KeepRange(extent);
}

// The index of the first member that does not sort before `range`, judged by where the members are
// now. Lengths count only as empty or not: among members {5, 0}, {5, 3} and {9, 1}, the range {5,
// 2} gives 1 here and 2 from UpperBound.
size_t RangeCollection::LowerBound(TextRange range) const {
  return m_ranges.PartitionPoint(
      [&](const ComPtr<Range>& member) { return OrderOf(member->Get()) < OrderOf(range); });
}

size_t RangeCollection::UpperBound(TextRange range) const {
  return m_ranges.PartitionPoint(
      [&](const ComPtr<Range>& member) { return OrderOf(member->Get()) <= OrderOf(range); });
}

StoryCollection::StoryCollection(Document& document) {
  for (const auto ids : {std::span<const HostStoryId>(kSubStories), {kOtherCollections}}) {
    for (const HostStoryId id : ids) m_collections[id] = MakeCom<RangeCollection>(document, id);
  }
  // Set before the collections are handed out, because Make chooses where a range is stored by
  // this.
  for (const HostStoryId id : {FloatingAnchors, InlineAnchors}) {
    m_collections[id]->HoldAnchors();
  }
}

HRESULT StoryCollection::GetStory(HostStoryId id, ComPtr<INTxHostStory>& story) {
  ADMIT_CALL();
  const auto found = m_collections.find(id);
  // An id without a collection is refused, and `story` is left as it was.
  if (found == m_collections.end()) return E_INVALIDARG;
  story = found->second;
  return S_OK;
}

HRESULT StoryCollection::FindStory(HostStoryId id, ComPtr<INTxHostStory>& story) {
  return GetStory(id, story);
}

}  // namespace inlet::host
