/*
 * Checks that a note reference gives back property bags with the values it was given. One
 * reference takes a series of bags in turn, so each must fully replace the one before, and the bag
 * read back is compared with it by template size and by value.
 */
#include "host/text/range_collection.h"
#include "platform/host/properties/note.h"
#include "platform/host/properties/run.h"
#include "support/import.h"
#include "support/marks.h"

namespace inlet::test {
namespace {

lum::NPropertyBagRef NoteBag(std::optional<INTxHostRange*> partner, std::optional<bool> isCustom) {
  // An empty optional leaves its entry out of the bag, while a partner of nullptr is an entry that
  // holds null.
  lum::NPropertyBagRef bag(GetNoteTemplate());
  bag.SetIfPresent(note::kLink, partner);
  bag.SetIfPresent(note::kHasCustomMark, isCustom);
  return bag;
}

// A note and its reference keep the values of their link, not the bag; any other bag is kept.
TEST(HostNotes, GiveBackThePropertiesThatTheyWereGiven) {
  const auto doc = Import(
      Package(P(Reference("footnote", 1))).Part("footnotes", Entry("footnote", 1, Para("n"))));
  const auto& collections = doc.Host().Get<host::StoryCollection>();
  ComPtr<INTxHostRange> reference;
  ComPtr<INTxHostRange> text;
  ASSERT_EQ(collections.Get(HostStoryId::FootnoteReferences).GetAt(0, reference), S_OK);
  ASSERT_EQ(collections.Get(HostStoryId::Footnotes).GetAt(0, text), S_OK);

  lum::NPropertyBagRef other(GetDefaultRunTemplate());
  other.Set(run::kBold, true);
  // The run bag stands between note bags, so the change of template is covered in both directions.
  // The bags hold raw pointers to the note's range, which text keeps alive.
  const lum::NPropertyBagRef bags[] = {NoteBag(text.Get(), true),
                                       NoteBag(text.Get(), {}),
                                       NoteBag(nullptr, false),
                                       NoteBag({}, {}),
                                       other,
                                       NoteBag(text.Get(), false)};
  for (const lum::NPropertyBagRef& given : bags) {
    ASSERT_EQ(reference->SetProperties(given), S_OK);
    lum::NPropertyBagRef kept;
    ASSERT_EQ(reference->GetProperties(kept), S_OK);
    ASSERT_EQ(kept.Template().entries.size(), given.Template().entries.size());
    EXPECT_EQ(kept.Find(note::kLink), given.Find(note::kLink));
    EXPECT_EQ(kept.Find(note::kHasCustomMark), given.Find(note::kHasCustomMark));
    EXPECT_EQ(kept.Find(run::kBold), given.Find(run::kBold));
    EXPECT_TRUE(kept.HasSameValues(given));
  }
}

}  // namespace
}  // namespace inlet::test
