/*
 * Fetches the host's story collections on demand and hands out ranges in them. Each lookup goes
 * through one slot per id in m_stories, which GetStory and FindOrCreateStory share, so a
 * collection found by either serves both. CreateRange builds on GetStory and therefore throws
 * where the collection is lacking.
 */
#include "framework/host_story_cache.h"

#include "framework/exception.h"
#include "platform/os/enum_map.h"

namespace inlet {
namespace {

// Both kinds of text box map to one collection. Main has no entry, so looking it up gives None.
constexpr EnumMap<StoryKind, HostStoryId> kHostStoryIds{
    {StoryKind::Footnote, HostStoryId::Footnotes},
    {StoryKind::HeaderFooter, HostStoryId::HeadersFooters},
    {StoryKind::Comment, HostStoryId::Comments},
    {StoryKind::Endnote, HostStoryId::Endnotes},
    {StoryKind::TextBox, HostStoryId::TextBoxes},
    {StoryKind::HeaderTextBox, HostStoryId::TextBoxes}};

}  // namespace

NTxHostStoryCache::NTxHostStoryCache(INTxHostDocument& hostDocument)
    : m_collection(GetService<INTxStoryCollection>(hostDocument)) {}

INTxHostStory& NTxHostStoryCache::GetStory(HostStoryId id) {
  ComPtr<INTxHostStory>& story = m_stories[id];
  // A failed request leaves the slot null, so the next call asks the host again.
  if (!story && m_collection) m_collection->GetStory(id, story);
  if (!story) throw tu_exception(E_FAIL, "the host lacks a collection of ranges");
  return *story;
}

INTxHostStory* NTxHostStoryCache::FindOrCreateStory(HostStoryId id) {
  ComPtr<INTxHostStory>& story = m_stories[id];
  if (!story && m_collection) m_collection->FindStory(id, story);
  return story.Get();
}

ComPtr<INTxHostRange> NTxHostStoryCache::CreateRange(HostStoryId id, TextRange range) {
  ComPtr<INTxHostRange> created;
  GetStory(id).CreateRange(range, created);
  return created;
}

HostStoryId MapStoryKindToHostStoryId(StoryKind kind) {
  return Lookup(kHostStoryIds, kind).value_or(HostStoryId::None);
}

}  // namespace inlet
