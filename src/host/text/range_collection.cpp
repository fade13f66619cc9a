#include "host/text/range_collection.h"

#include "host/call_gate.h"
#include "host/document.h"

namespace inlet::host {
namespace {

using enum HostStoryId;

/// Their ranges divide the text of a kind of story among them.
constexpr HostStoryId kSubStories[] = {Footnotes, Endnotes, HeadersFooters, Comments, TextBoxes};

constexpr HostStoryId kOtherCollections[] = {
    FloatingAnchors, InlineAnchors, FootnoteReferences, EndnoteReferences, CustomXmlElements,
    BuildingBlocks,  Bookmarks,     CommentRanges,      Equations,         AutoRanges};

/// Empty ranges come first at one start, because an insertion there moves only the others.
std::pair<Position, bool> OrderOf(TextRange range) { return {range.start, range.length > 0}; }

std::pair<Position, bool> OrderOfMember(const ComPtr<Range>& range) {
  return OrderOf(range->Get());
}

}  // namespace

HRESULT RangeCollection::CreateRange(TextRange range, ComPtr<INTxHostRange>& created) {
  ADMIT_CALL();
  Story* story = m_document.FindStory({range.start, 0});
  if (!story) return RefuseCall("a range starts outside every story");
  range.length = std::clamp(range.length, 0, story->GetRange().End() - range.start);

  // Text inserted at the start of a sub-story belongs to it, until a new one claims that text.
  const bool isSubStory = std::ranges::count(kSubStories, m_id) != 0;
  const auto atStart = isSubStory ? TrackedRange::AtStart::Grows : TrackedRange::AtStart::Moves;
  auto place = m_ranges.end();
  if (!m_ranges.empty() && OrderOf(range) <= OrderOfMember(m_ranges.back())) {
    place = isSubStory ? std::ranges::lower_bound(m_ranges, OrderOf(range), {}, OrderOfMember)
                       : std::ranges::upper_bound(m_ranges, OrderOf(range), {}, OrderOfMember);
  }
  if (isSubStory && place != m_ranges.end() && (*place)->Get().start == range.start) {
    const int32_t rest = std::max(0, (*place)->Get().length - range.length);
    (*place)->m_extent = TrackedRange(*story, {range.End(), rest}, atStart);
  }
  created = *m_ranges.insert(place, m_maker(TrackedRange(*story, range, atStart)));
  return S_OK;
}

HRESULT RangeCollection::InsertObject(Position position, INTxMathObject& object,
                                      ComPtr<INTxHostRange>& created) {
  ADMIT_CALL();
  if (m_id != Equations) return RefuseCall("the collection holds no objects");
  const HRESULT result = CreateRange({position, 0}, created);
  if (Succeeded(result)) static_cast<Range&>(*created).m_object = &object;
  return result;
}

HRESULT RangeCollection::RemoveRange(INTxHostRange& range) {
  ADMIT_CALL();
  const auto index = FindIndex(range);
  if (!index) return RefuseCall("the range is not in the collection");
  m_removed.push_back(m_ranges[*index]);
  m_ranges.erase(m_ranges.begin() + *index);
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
  const auto at = std::ranges::lower_bound(m_ranges, OrderOf({position, 1}), {}, OrderOfMember);
  return at != m_ranges.end() && (*at)->Get().start == position ? (*at)->m_shape : nullptr;
}

std::optional<size_t> RangeCollection::FindIndex(const INTxHostRange& range) const {
  if (!m_ranges.empty() && m_ranges.back().Get() == &range) return m_ranges.size() - 1;
  const auto order = OrderOf(static_cast<const Range&>(range).Get());
  auto at = std::ranges::lower_bound(m_ranges, order, {}, OrderOfMember);
  for (; at != m_ranges.end() && OrderOfMember(*at) == order; ++at) {
    if (at->Get() == &range) return at - m_ranges.begin();
  }
  return std::nullopt;
}

StoryCollection::StoryCollection(Document& document) {
  for (const auto ids : {std::span<const HostStoryId>(kSubStories), {kOtherCollections}}) {
    for (const HostStoryId id : ids) m_collections[id] = MakeCom<RangeCollection>(document, id);
  }
}

HRESULT StoryCollection::GetStory(HostStoryId id, ComPtr<INTxHostStory>& story) {
  ADMIT_CALL();
  const auto found = m_collections.find(id);
  if (found == m_collections.end()) return E_INVALIDARG;
  story = found->second;
  return S_OK;
}

HRESULT StoryCollection::FindStory(HostStoryId id, ComPtr<INTxHostStory>& story) {
  return GetStory(id, story);
}

}  // namespace inlet::host
