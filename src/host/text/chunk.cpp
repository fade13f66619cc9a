#include "host/text/chunk.h"

#include <algorithm>
#include <utility>

namespace inlet::host {
namespace {

constexpr size_t kLeastRoom = 4;
/// Looks that no run or mark names are dropped once there are twice as many looks as those and
/// this many more, so that restyling a chunk again and again does not grow it.
constexpr size_t kLeastLooks = 16;

/// What is written into the middle of a chunk is mostly a mark or two put into text that is done,
/// so a full chunk grows by an eighth there, not to twice its size. (A string that is asked to
/// reserve a little more doubles all the same, so the items move into a new one.)
template <class Sequence>
void MakeRoom(Sequence& items, size_t count) {
  const size_t needed = items.size() + count;
  if (needed <= items.capacity()) return;
  Sequence grown;
  grown.reserve(needed + std::max(needed / 8, kLeastRoom));
  grown.assign(items.begin(), items.end());
  items = std::move(grown);
}

/// A chunk keeps room up to an eighth of what it holds, so that it is not copied to save it.
constexpr size_t kKeptSlack = 8;
/// A chunk that is appended to takes a sixteenth more room than the one before it had items: the
/// text of a story mostly goes on alike, so it neither grows nor gives back room.
constexpr size_t kLikeSlack = 16;

template <class Sequence>
void Trim(Sequence& items) {
  if (items.capacity() - items.size() > items.size() / kKeptSlack) items.shrink_to_fit();
}

}  // namespace

size_t Chunk::RunAt(int32_t offset) const {
  return std::ranges::upper_bound(runs, offset, {}, &Run::end) - runs.begin();
}

size_t Chunk::MarkFrom(int32_t offset) const {
  // Mostly it is asked about the paragraph that was just written.
  const size_t count = marks.size();
  if (count > 1 && marks[count - 2].offset < offset) return count - (offset <= marks.back().offset);
  return std::ranges::lower_bound(marks, offset, {}, &ParagraphMark::offset) - marks.begin();
}

void Chunk::Insert(int32_t offset, WStrView characters, PooledBag bag) {
  if (offset == Size()) return Append(characters, bag);

  const auto length = static_cast<int32_t>(characters.size());
  size_t run = SplitRunAt(offset);
  if (run > 0 && RunBag(run - 1) == bag) {
    --run;
  } else {
    const uint16_t look = LookOf(bag);
    MakeRoom(runs, 1);
    runs.insert(runs.begin() + run, {static_cast<uint16_t>(offset), look});
  }
  MakeRoom(text, characters.size());
  text.insert(offset, characters);
  Shift(run, offset, length);
}

void Chunk::Append(WStrView characters, PooledBag bag) {
  if (runs.empty() || RunBag(runs.size() - 1) != bag) {
    runs.push_back({static_cast<uint16_t>(Size()), LookOf(bag)});
  }
  text.append(characters);
  runs.back().end += static_cast<uint16_t>(characters.size());
}

void Chunk::AppendMark(char16_t mark, PooledBag runBag, PooledBag paragraphBag) {
  const auto offset = static_cast<uint16_t>(Size());
  Append({&mark, 1}, runBag);
  marks.push_back({offset, LookOf(paragraphBag)});
}

void Chunk::Erase(int32_t offset) {
  const size_t run = SplitRunAt(offset);
  text.erase(offset, 1);
  Shift(run, offset, -1);
  if (runs[run].end == offset) runs.erase(runs.begin() + run);
}

void Chunk::Restyle(int32_t start, int32_t end, const std::function<PooledBag(PooledBag)>& change) {
  const size_t first = SplitRunAt(start);
  const size_t last = SplitRunAt(end);
  for (size_t run = first; run < last; ++run) runs[run].look = LookOf(change(RunBag(run)));
}

void Chunk::MoveTail(int32_t offset, Chunk& tail) {
  const size_t firstRun = SplitRunAt(offset);
  const size_t firstMark = MarkFrom(offset);
  tail.text = text.substr(offset);
  tail.runs.assign(runs.begin() + firstRun, runs.end());
  tail.marks.assign(marks.begin() + firstMark, marks.end());
  tail.looks = looks;
  tail.m_recentLooks = m_recentLooks;
  text.resize(offset);
  runs.resize(firstRun);
  marks.resize(firstMark);

  for (Run& run : tail.runs) run.end -= offset;
  for (ParagraphMark& mark : tail.marks) mark.offset -= offset;
  std::erase_if(markers, [&](Marker* marker) {
    if (marker->offset < offset) return false;
    *marker = {&tail, marker->offset - offset, marker->side};
    tail.markers.push_back(marker);
    return true;
  });
}

void Chunk::InsertMark(int32_t offset, PooledBag bag) {
  const bool isAppend = offset + 1 == Size();
  const uint16_t look = LookOf(bag);
  if (!isAppend) MakeRoom(marks, 1);
  marks.insert(marks.begin() + MarkFrom(offset), {static_cast<uint16_t>(offset), look});
}

void Chunk::ShrinkToFit() {
  Trim(text);
  Trim(runs);
  Trim(marks);
  Trim(looks);
  Trim(markers);
}

void Chunk::ReserveLike(const Chunk& done) {
  const auto likeIn = [](auto& items, const auto& doneItems) {
    items.reserve(doneItems.size() + doneItems.size() / kLikeSlack);
  };
  likeIn(runs, done.runs);
  likeIn(marks, done.marks);
  likeIn(looks, done.looks);
}

uint16_t Chunk::AddLook(PooledBag bag, uint16_t& recent) {
  if (looks.size() >= 2 * (runs.size() + marks.size()) + kLeastLooks) {
    DropUnusedLooks();
    return LookOf(bag);
  }
  recent = static_cast<uint16_t>(looks.size());
  looks.push_back(bag);
  return recent;
}

void Chunk::DropUnusedLooks() {
  // No more looks are added here than there are runs and marks, so none are dropped again.
  const std::vector<PooledBag> named = std::exchange(looks, {nullptr});
  m_recentLooks = {};
  for (Run& run : runs) run.look = LookOf(named[run.look]);
  for (ParagraphMark& mark : marks) mark.look = LookOf(named[mark.look]);
}

size_t Chunk::SplitRunAt(int32_t offset) {
  const size_t run = RunAt(offset);
  const int32_t runStart = run == 0 ? 0 : runs[run - 1].end;
  if (runStart == offset) return run;
  MakeRoom(runs, 1);
  runs.insert(runs.begin() + run, {static_cast<uint16_t>(offset), runs[run].look});
  return run + 1;
}

void Chunk::Shift(size_t firstRun, int32_t offset, int32_t distance) {
  for (size_t run = firstRun; run < runs.size(); ++run) runs[run].end += distance;
  for (size_t mark = MarkFrom(offset); mark < marks.size(); ++mark) marks[mark].offset += distance;
  for (Marker* marker : markers) {
    const bool isPushed =
        marker->offset == offset && marker->side == Marker::Side::Next && distance > 0;
    if (marker->offset > offset || isPushed) marker->offset += distance;
  }
}

}  // namespace inlet::host
