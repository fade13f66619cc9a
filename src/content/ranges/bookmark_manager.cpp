/*
 * Pairs bookmark marks by story group and id while the text is written, keeping a record for each
 * start that its end later completes. Records stay relative to their story until Finish turns them
 * into host positions, sorts them and creates bookmarks under names the host does not have yet.
 * The record of the last edit goes a separate way, to the settings as soon as its end arrives. A
 * start without an end yields nothing.
 */
#include "content/ranges/bookmark_manager.h"

#include <algorithm>
#include <unordered_set>

#include "formatting/settings/settings_sink.h"
#include "framework/host_story_cache.h"
#include "framework/importer.h"
#include "platform/host/properties/bookmark.h"

namespace inlet {
namespace {

/// A text box counts as part of the story that holds it.
StoryKind GroupOf(StoryKind story) {
  if (story == StoryKind::TextBox) return StoryKind::Main;
  if (story == StoryKind::HeaderTextBox) return StoryKind::HeaderFooter;
  return story;
}

std::unordered_set<WStr> CollectHostBookmarkNames(INTxHostStory& bookmarks) {
  std::unordered_set<WStr> names;
  const int32_t count = bookmarks.Count();
  for (int32_t i = 0; i < count; ++i) {
    ComPtr<INTxHostRange> range;
    bookmarks.GetAt(i, range);
    lum::NPropertyBagRef bag;
    if (range) range->GetProperties(bag);
    if (const auto name = bag.Find(bookmark::kName)) names.emplace(*name);
  }
  return names;
}

lum::NPropertyBagRef MakeBookmarkBag(const NTxDocxBookmarkStart& marker) {
  lum::NPropertyBagRef bag(GetBookmarkTemplate());
  bag.Set(bookmark::kName, marker.name);
  bag.Set(bookmark::kColumns, marker.columns);
  return bag;
}

}  // namespace

void NTxDocxBookmarkManager::OnStart(NTxDocxBookmarkStart marker, Position position,
                                     StoryKind story) {
  // The open range is an index because growth of the vector would invalidate a pointer, and it
  // must be taken before push_back adds the record. The group serves only for pairing; the record
  // keeps the exact story, which Finish needs for the offset.
  m_open.Open(GroupOf(story), marker.id, m_records.size());
  m_records.push_back({std::move(marker), story, {position, 0}});
}

void NTxDocxBookmarkManager::OnEnd(NTxDocxBookmarkEnd marker, Position position, StoryKind story) {
  const auto index = m_open.Close(GroupOf(story), std::move(marker.id));
  if (!index) return;
  NTxBookmarkRecord& record = m_records[*index];
  record.range.length = position - record.range.start;
  record.isFinished = true;
  if (record.marker.isGoBack) HandOverGoBackRange(record, story);
}

void NTxDocxBookmarkManager::Finish() {
  const std::vector<PlacedBookmark> finished = CollectFinishedBookmarks();
  if (finished.empty()) return;

  NTxHostStoryCache& stories = m_importer.GetHostStoryCache();
  const auto hostNames = CollectHostBookmarkNames(stories.GetStory(HostStoryId::Bookmarks));
  for (const auto& [range, marker] : finished) {
    if (hostNames.contains(marker->name)) continue;
    const auto created = stories.CreateRange(HostStoryId::Bookmarks, range);
    // One range that cannot be created ends the loop, so the bookmarks after it are left out too.
    if (!created) return;
    created->SetProperties(MakeBookmarkBag(*marker));
  }
}

void NTxDocxBookmarkManager::HandOverGoBackRange(const NTxBookmarkRecord& record, StoryKind story) {
  BookmarkRecord goBack{.start = record.range.start, .end = record.range.End()};
  if (const uint32_t columns = record.marker.columns; columns & bookmark::kHasColumns) {
    goBack.flags |= BookmarkRecord::kColumnFlags;
    goBack.firstColumn = columns & bookmark::kColumnMask;
    // The shift binds tighter than the mask, so this takes the upper field, which PackColumns
    // stored as one past the last column.
    goBack.columnLimit = columns >> bookmark::kColumnLimitShift & bookmark::kColumnMask;
  }
  m_importer.GetSettingsSink().SetBookmarkRange(goBack, story);
}

// In the host's positions and in their order, in which the host adds them fastest.
auto NTxDocxBookmarkManager::CollectFinishedBookmarks() const -> std::vector<PlacedBookmark> {
  std::vector<PlacedBookmark> finished;
  for (const NTxBookmarkRecord& record : m_records) {
    if (!record.isFinished || record.marker.isGoBack) continue;
    TextRange range = record.range;
    // A bookmark at 5 in a story that starts at 100 lands at 105; its length stays the same.
    range.start += m_importer.GetStoryRange(record.story).start;
    finished.push_back({range, &record.marker});
  }
  std::stable_sort(finished.begin(), finished.end(),
                   [](const auto& a, const auto& b) { return a.range.start < b.range.start; });
  return finished;
}

}  // namespace inlet
