/*
 * Finds which one-character brackets of controls lie in tracked ranges and marks them as inserted
 * or deleted. Brackets are kept per story as host ranges, and a tracked range is stored as spans
 * of indexes into that list. Closing brackets made before the range started, but whose controls
 * are marked inside it, are collected separately and recorded when the range ends. Finish then
 * paints the spans onto one record per bracket and applies the records to the text.
 */
#include "content/revisions/sdt_revision_manager.h"

#include <set>
#include <span>
#include <utility>

#include "formatting/revisions/change_attributes.h"
#include "framework/host_story_cache.h"
#include "framework/importer.h"
#include "platform/host/properties/run.h"

namespace inlet {

void NTxDocxSdtRevManager::OnStart(NTxDocxSdtRevStart start, StoryKind story) {
  // The two sizes mark where the lists stand now; what is added later counts towards this range
  // until it ends.
  m_openStarts.push_back(
      {std::move(start), story, BracketsOf(story).size(), m_earlyBrackets.size()});
}

void NTxDocxSdtRevManager::OnEnd(NTxDocxSdtRevEnd end, StoryKind story) {
  // Only the innermost open range can end, and only by a mark of its own variant.
  if (m_openStarts.empty() || m_openStarts.back().mark.variant != end.variant) return;
  const OpenStart& start = m_openStarts.back();
  RecordEarlyBrackets(start);
  if (start.story == story) {
    Record(start.mark, {story, start.firstBracket, BracketsOf(story).size()});
  }
  if (start.mark.change.id == end.id) m_openStarts.pop_back();
}

void NTxDocxSdtRevManager::OpenAutoRange(const NTxStoryContext& story, ControlSerial closes) {
  if (m_openStarts.empty() && closes == ControlSerial::None) return;
  // The bracket must already be in the text, as the range covers the one character before the
  // current position.
  const TextRange bracket{story.GetAbsolutePosition() - 1, 1};
  auto range = m_importer.GetHostStoryCache().CreateRange(HostStoryId::AutoRanges, bracket);
  if (!range) return;

  auto& brackets = BracketsOf(story.GetKind());
  if (closes != ControlSerial::None) {
    m_closingBrackets[closes] = {story.GetKind(), brackets.size(), brackets.size() + 1};
  }
  brackets.push_back(std::move(range));
}

void NTxDocxSdtRevManager::MarkControl(ControlSerial control) {
  const auto closing = m_closingBrackets.extract(control);
  if (!closing || m_openStarts.empty()) return;
  const Span bracket = closing.mapped();
  const OpenStart& start = m_openStarts.back();
  // A bracket from firstBracket on is already covered by the range's own span, so only earlier
  // ones are kept.
  if (bracket.story == start.story && bracket.end <= start.firstBracket) {
    m_earlyBrackets.push_back(bracket);
  }
}

void NTxDocxSdtRevManager::Finish() {
  for (int kind = 0; kind < kStoryKindCount && !m_revisions.empty(); ++kind) {
    const auto story = static_cast<StoryKind>(kind);
    std::vector<RevisionRecord> records(BracketsOf(story).size());
    // Insertions and deletions are painted separately, so a bracket can carry both.
    Paint(story, SdtRevVariant::Insert, records);
    Paint(story, SdtRevVariant::Delete, records);
    for (size_t i = 0; i < records.size(); ++i) Apply(*BracketsOf(story)[i], records[i]);
  }
}

/// Those that are early for this range come before those of the ranges inside it.
void NTxDocxSdtRevManager::RecordEarlyBrackets(const OpenStart& start) {
  Span adjacent{start.story, 0, 0};
  for (const Span& bracket : std::span(m_earlyBrackets).subspan(start.firstEarlyBracket)) {
    if (bracket.story != start.story || bracket.end > start.firstBracket) break;
    // Neighbours are merged: brackets 2, 3 and 6 give the spans 2 to 4 and 6 to 7, with exclusive
    // ends. Record drops the empty span that the loop begins with.
    if (bracket.first != adjacent.end) Record(start.mark, std::exchange(adjacent, bracket));
    adjacent.end = bracket.end;
  }
  Record(start.mark, adjacent);
}

void NTxDocxSdtRevManager::Record(const NTxDocxSdtRevStart& start, Span span) {
  if (span.first == span.end) return;
  m_revisions.push_back({span, start.variant, ReadChangeAttributes(m_importer, start.change)});
}

/// The range that ended last wins. Going backwards visits a bracket once, however ranges nest.
void NTxDocxSdtRevManager::Paint(StoryKind story, SdtRevVariant variant,
                                 std::vector<RevisionRecord>& records) const {
  std::set<size_t> unpainted;
  for (size_t i = 0; i < records.size(); ++i) unpainted.insert(unpainted.end(), i);

  // If an outer range over 0 to 6 ended after an inner one over 2 to 4, it takes all six brackets
  // and the inner one finds none left.
  for (auto revision = m_revisions.rbegin(); revision != m_revisions.rend(); ++revision) {
    if (revision->span.story != story || revision->variant != variant) continue;
    auto index = unpainted.lower_bound(revision->span.first);
    for (; index != unpainted.end() && *index < revision->span.end;
         index = unpainted.erase(index)) {
      RevisionRecord& record = records[*index];
      (variant == SdtRevVariant::Insert ? record.insertion : record.deletion) = revision->change;
    }
  }
}

void NTxDocxSdtRevManager::Apply(INTxHostRange& bracket, const RevisionRecord& record) {
  // A bracket that no range painted has no author in either half and keeps its properties
  // untouched.
  if (record.insertion.author == kNoAuthor && record.deletion.author == kNoAuthor) return;
  TextRange range;
  if (Failed(bracket.GetRange(range))) return;
  lum::NPropertyBagRef bag(GetDefaultRunTemplate());
  bag.Set(run::kRevision, record);
  m_importer.GetCurrentStory().GetTextStory().ApplyRunProperties(range, bag);
}

}  // namespace inlet
