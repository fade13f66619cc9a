#include <random>

#include "host/text/range_collection.h"
#include "host/text/text_service.h"
#include "platform/host/properties/run.h"
#include "support/import.h"

namespace inlet::test {
namespace {

/// The same edits on a story and on plain vectors must agree, whatever the chunks do.
TEST(Story, AgreesWithANaiveModelUnderRandomEdits) {
  struct Character {
    char16_t code;
    PooledBag bag;
    PooledBag paragraphBag;  // of a mark
  };
  // More looks than a chunk keeps at hand, so that it has to look some up again.
  const lum::NPropertyBagRef bags[40];
  host::Story story(StoryKind::Comment);
  const Position base = story.GetRange().start;
  std::vector<Character> model;
  struct Tracked {
    host::TrackedRange range;
    TextRange expected;
    bool grows;  // text put at its start goes into it
  };
  std::vector<Tracked> ranges;
  std::mt19937 random(1);
  const auto below = [&](size_t bound) { return static_cast<int32_t>(random() % bound); };

  for (int step = 0; step < 3000; ++step) {
    const auto size = static_cast<int32_t>(model.size());
    const int32_t at = below(3) == 0 ? size : below(size + 1);
    const TextRange span{base + at, below(std::min(size - at, 50) + 1)};
    const PooledBag bag = &bags[below(std::size(bags))];
    const PooledBag paragraphBag = &bags[below(std::size(bags))];
    WStr inserted;
    switch (below(5)) {
      case 0:
        story.InsertMark(span.start, kParagraphMark, bag, paragraphBag), inserted = u"\r";
        break;
      case 1: {
        // Half of them start where the last one ends, as headers and footers follow each other.
        const bool grows = below(2) == 0;
        TextRange placed = span;
        if (below(2) == 0 && !ranges.empty()) {
          const Position joint = ranges.back().range.Get().End();
          placed = {joint, std::min(span.length, base + size - joint)};
        }
        const auto atStart =
            grows ? host::TrackedRange::AtStart::Grows : host::TrackedRange::AtStart::Moves;
        ranges.push_back({{story, placed, atStart}, placed, grows});
        break;
      }
      case 2:
        story.Restyle(span, [&](PooledBag) { return bag; });
        for (int i = 0; i < span.length; ++i) model[at + i].bag = bag;
        break;
      default:
        inserted.assign(step % 500 == 0 ? 5000 : below(20), u'a' + below(26));
        story.Insert(span.start, inserted, bag);
    }
    model.insert(model.begin() + at, inserted.size(),
                 {inserted.empty() ? u' ' : inserted[0], bag, paragraphBag});
    for (auto& [tracked, range, grows] : ranges) {
      if (range.start > span.start || (range.start == span.start && range.length > 0 && !grows)) {
        range.start += inserted.size();
      } else if (range.End() > span.start) {
        range.length += inserted.size();
      }
    }
  }

  for (const auto& [tracked, range, grows] : ranges) ASSERT_EQ(tracked.Get(), range);
  ASSERT_EQ(story.GetRange().length, static_cast<int32_t>(model.size()));
  Position paragraphStart = base;
  for (Position position = base; const Character& expected : model) {
    ASSERT_EQ(story.CharAt(position), expected.code);
    ASSERT_EQ(&story.BagAt(position), expected.bag);
    ASSERT_EQ(story.ParagraphAt(position).range.start, paragraphStart);
    ++position;
    if (expected.code != kParagraphMark) continue;
    ASSERT_EQ(story.ParagraphAt(paragraphStart).range.End(), position);
    ASSERT_EQ(story.ParagraphAt(paragraphStart).bag, expected.paragraphBag);
    paragraphStart = position;
  }
}

TEST(Story, KeepsEachBagOfAChunkThatIsRestyledOverAndOver) {
  const lum::NPropertyBagRef bags[100];
  host::Chunk chunk;
  chunk.Insert(0, u"abcdef", &bags[0]);
  chunk.InsertMark(chunk.Size() - 1, &bags[1]);
  const auto nth = [&](size_t n) { return &bags[n % std::size(bags)]; };
  for (size_t round = 0; round < 1000; ++round) {
    chunk.SetMarkBag(0, nth(round + 13));
    chunk.Restyle(1, 3, [&](PooledBag) { return nth(round); });
    chunk.Restyle(2, 4, [&](PooledBag) { return nth(round + 7); });
    ASSERT_EQ(chunk.RunBag(chunk.RunAt(1)), nth(round));
    ASSERT_EQ(chunk.RunBag(chunk.RunAt(2)), nth(round + 7));
    ASSERT_EQ(chunk.RunBag(chunk.RunAt(3)), nth(round + 7));
    ASSERT_EQ(chunk.MarkBag(0), nth(round + 13));
  }
  EXPECT_EQ(chunk.RunBag(chunk.RunAt(0)), &bags[0]);
  EXPECT_EQ(chunk.RunBag(chunk.RunAt(5)), &bags[0]);
  // The looks that the runs and the mark no longer name are dropped.
  EXPECT_LT(chunk.looks.size(), 40u);
}

TEST(Host, RefusesAndReportsAWriteOutsideEveryStory) {
  const auto doc = Import(Para("a"));
  auto& text = doc.Host().Get<host::TextService>();
  for (const Position position : {-1, 3, host::Story::kSpan + 1}) {
    EXPECT_EQ(text.InsertText(position, u"x", {}), E_INVALIDARG);
    EXPECT_EQ(lum::TakeProblems().size(), 1u);
  }
  EXPECT_EQ(doc.MainText(), "a¶");
}

TEST(Host, FlagsExactlyTheSpecialCharactersWhicheverBagTheyComeWith) {
  Imported doc;
  auto& text = doc.Host().Get<host::TextService>();
  const host::Story& story = doc.Host().GetStory(StoryKind::Main);
  lum::NPropertyBagRef bold(GetDefaultRunTemplate());
  bold.Set(run::kBold, true);
  lum::NPropertyBagRef flagged = bold;
  flagged.Set(run::kSpecial, true);
  lum::NPropertyBagRef unflagged = bold;
  unflagged.Set(run::kSpecial, false);
  // A value beside the flag, and one of each of two controls, whose brackets differ only by it.
  lum::NPropertyBagRef font(GetDefaultRunTemplate());
  font.Set(run::kAsciiFont, 3);
  lum::NPropertyBagRef first(GetDefaultRunTemplate());
  first.Set(run::kContentControlId, 1);
  lum::NPropertyBagRef second = first;
  second.Set(run::kContentControlId, 2);

  // Twice, so that the second round meets what the first one left in the pool.
  const lum::NPropertyBagRef bags[] = {bold, flagged, {}, font, first, second, unflagged,
                                       bold, flagged, {}, font, first, second, unflagged};
  for (const lum::NPropertyBagRef& bag : bags) {
    ASSERT_EQ(text.InsertText(story.GetRange().End(), u"a", bag), S_OK);
    ASSERT_EQ(text.InsertSpecialChar(story.GetRange().End(), SpecialChar::FieldBegin, bag), S_OK);
  }
  for (int32_t i = 0; i < 2 * static_cast<int32_t>(std::size(bags)); ++i) {
    const lum::NPropertyBagRef& bag = story.BagAt(story.GetRange().start + i);
    const lum::NPropertyBagRef& came = bags[i / 2];
    EXPECT_EQ(bag.Get(run::kSpecial), i % 2 == 1) << i;
    EXPECT_EQ(bag.Get(run::kBold), came.Get(run::kBold)) << i;
    EXPECT_EQ(bag.Get(run::kAsciiFont), came.Get(run::kAsciiFont)) << i;
    EXPECT_EQ(bag.Get(run::kContentControlId), came.Get(run::kContentControlId)) << i;
  }
}

TEST(Host, ASubStoryTakesInTextAtItsStartUntilANewOneClaimsIt) {
  Imported doc;
  auto& text = doc.Host().Get<host::TextService>();
  auto& notes = doc.Host().Get<host::StoryCollection>().Get(HostStoryId::Footnotes);
  const Position start = doc.Host().GetStory(StoryKind::Footnote).GetRange().start;
  ComPtr<INTxHostRange> created;
  text.InsertParagraphMark(start, {}, {});
  notes.CreateRange({start, 1}, created);

  doc.Insert(Package(Para("a")), start);
  EXPECT_EQ(doc.Text(notes.GetRanges()[0]->Get()), "a¶¶");
  notes.CreateRange({start, 2}, created);
  EXPECT_EQ(doc.Text(notes.GetRanges()[0]->Get()), "a¶");
  EXPECT_EQ(doc.Text(notes.GetRanges()[1]->Get()), "¶");
}

}  // namespace
}  // namespace inlet::test
