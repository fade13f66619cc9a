#include "values/property_bag.h"

#include <map>

#include <gtest/gtest.h>

#include "platform/host/properties/paragraph.h"
#include "platform/host/properties/run.h"
#include "values/bag_pool.h"

namespace inlet {
namespace {

using lum::NPropertyBagRef;

struct Style final : ComObject<lum::INBagOwner> {
  HRESULT GetPropertyBag(NPropertyBagRef& out) override {
    out = bag;
    return S_OK;
  }
  NPropertyBagRef bag{GetDefaultRunTemplate()};
};

ColorRecord Color(uint32_t value) {
  ColorRecord color;
  color.value = value;
  return color;
}

TEST(PropertyBag, AWriteIsNeverSeenThroughACopy) {
  NPropertyBagRef original(GetDefaultRunTemplate());
  original.Set(run::kBold, true);
  original.Set(run::kColor, Color(0xFF112233));

  NPropertyBagRef copy = original;
  copy.Remove(run::kBold);
  copy.Set(run::kItalic, true);
  EXPECT_EQ(original.Find(run::kBold), true);
  EXPECT_FALSE(original.Has(run::kItalic));

  original = {};
  EXPECT_FALSE(copy.Has(run::kBold));
  EXPECT_EQ(+copy.Get(run::kColor)->value, 0xFF112233);
}

TEST(PropertyBag, AWriteOfTheValueItHoldsLeavesTheStorageShared) {
  NPropertyBagRef original(GetDefaultRunTemplate());
  original.Set(run::kBold, true);
  NPropertyBagRef copy = original;
  copy.Set(run::kBold, true);
  EXPECT_EQ(copy.Bag(), original.Bag());

  copy.Set(run::kBold, false);
  EXPECT_NE(copy.Bag(), original.Bag());
  EXPECT_EQ(original.Find(run::kBold), true);
  EXPECT_EQ(copy.Find(run::kBold), false);
}

TEST(PropertyBag, RefusesAndNeverFindsIdsThatItsTemplateLacks) {
  NPropertyBagRef bag(GetDefaultParagraphTemplate());
  bag.Set(paragraph::kLogicalAlignment, paragraph::Alignment::End);
  constexpr PropertyId kEightByteKind = 0x60000008;
  for (const PropertyId id : {run::kColor.id, run::kContextualAlternates.id, kEightByteKind}) {
    EXPECT_EQ(bag.SetProperty(id, 0), E_INVALIDARG);
    EXPECT_EQ(bag.FindPropertyValue(id), nullptr);
    EXPECT_EQ(bag.GetPropertyWithStyleChain(id), 0u);
  }
}

TEST(PropertyBag, ResolvesThroughStylesAndStopsInALoop) {
  const ComPtr<Style> styles[] = {MakeCom<Style>(), MakeCom<Style>(), MakeCom<Style>()};
  styles[0]->bag.Set(lum::kBagStyle, styles[1].Get());
  styles[1]->bag.Set(lum::kBagStyle, styles[2].Get());
  styles[2]->bag.Set(lum::kBagStyle, styles[1].Get());
  styles[2]->bag.Set(run::kFontSize, 240);
  NPropertyBagRef bag(GetDefaultRunTemplate());
  bag.Set(lum::kBagStyle, styles[0].Get());

  EXPECT_EQ(bag.Resolve(run::kFontSize), 240);
  EXPECT_EQ(bag.Get(run::kFontSize), 200);
  bool isDefault = false;
  EXPECT_EQ(bag.GetPropertyWithStyleChain(run::kAsciiFont.id, &isDefault), 0xFFFFFFFFu);
  EXPECT_TRUE(isDefault);
  styles[2]->bag = {};
}

TEST(PropertyBag, CopyOverwritesButForTheParentAndMergeOnlyAdds) {
  NPropertyBagRef source(GetDefaultRunTemplate());
  source.SetParentBag(NPropertyBagRef(GetDefaultRunTemplate()));
  source.Set(run::kFontSize, 240);
  source.Set(run::kBold, true);
  NPropertyBagRef copied(GetDefaultRunTemplate());
  EXPECT_TRUE(IsPropertyBagEmpty(copied));
  copied.Set(run::kFontSize, 100);
  NPropertyBagRef merged = copied;

  CopyPropertiesExceptParent(source, copied);
  EXPECT_EQ(copied.Get(run::kFontSize), 240);
  EXPECT_FALSE(copied.GetParentBag());

  MergeMissingProperties(source, merged);
  EXPECT_EQ(merged.Get(run::kFontSize), 100);
  EXPECT_TRUE(merged.Get(run::kBold));
}

TEST(PropertyBag, AMergedBagAndItsSourceStayApartWhateverTheyShare) {
  NPropertyBagRef source(GetDefaultRunTemplate());
  source.Set(run::kColor, Color(7));
  source.Set(run::kFontSize, 240);
  source.Set(run::kBold, true);
  NPropertyBagRef partial(GetDefaultRunTemplate());
  partial.Set(run::kItalic, true);
  for (const NPropertyBagRef& target : {NPropertyBagRef(GetDefaultRunTemplate()), partial}) {
    NPropertyBagRef merged = target;
    MergeMissingProperties(source, merged);
    EXPECT_EQ(+merged.Get(run::kColor)->value, 7u);
    EXPECT_EQ(merged.Get(run::kFontSize), 240);
    EXPECT_EQ(merged.Has(run::kItalic), target.Has(run::kItalic));

    NPropertyBagRef kept = source;
    merged.Set(run::kColor, Color(8));
    merged.Remove(run::kBold);
    kept.Set(run::kFontSize, 100);
    EXPECT_EQ(+source.Get(run::kColor)->value, 7u);
    EXPECT_TRUE(source.Get(run::kBold));
    EXPECT_EQ(merged.Get(run::kFontSize), 240);
    EXPECT_FALSE(merged.HasSameValues(source));
  }
  NPropertyBagRef last(GetDefaultRunTemplate());
  MergeMissingProperties(NPropertyBagRef(source), last);
  source = {};
  EXPECT_EQ(+last.Get(run::kColor)->value, 7u);
}

TEST(PropertyBag, ComparesRecordsByTheirBytes) {
  NPropertyBagRef a(GetDefaultRunTemplate());
  NPropertyBagRef b(GetDefaultRunTemplate());
  a.Set(run::kColor, Color(1));
  b.Set(run::kColor, Color(1));
  b.Set(run::kLanguage, 1033);
  b.Remove(run::kLanguage);
  EXPECT_TRUE(a.HasSameValues(b));
  EXPECT_EQ(a.Hash(), b.Hash());

  b.Set(run::kColor, Color(2));
  EXPECT_FALSE(a.HasSameValues(b));
  b.SetNull(run::kColor);
  EXPECT_FALSE(a.HasSameValues(b));
}

TEST(PropertyBag, ACompactedBagReadsComparesAndGrowsAsAFullOne) {
  NPropertyBagRef full(GetDefaultRunTemplate());
  full.Set(run::kBold, true);
  full.Set(run::kLanguage, 1033);
  full.Remove(run::kLanguage);
  NPropertyBagRef compact = full;
  compact.Compact();
  EXPECT_EQ(compact.Bag(), full.Bag()) << "a shared bag is not copied";
  full = NPropertyBagRef(GetDefaultRunTemplate());
  full.Set(run::kBold, true);
  const size_t hash = compact.Hash();
  compact.Compact();

  EXPECT_EQ(compact.Find(run::kBold), true);
  EXPECT_EQ(compact.Find(run::kLanguage), std::nullopt);
  EXPECT_EQ(compact.Get(run::kLanguage), run::kLanguage.defaultValue);
  EXPECT_EQ(compact.Hash(), hash);
  EXPECT_EQ(compact.Hash(), full.Hash());
  EXPECT_TRUE(compact.HasSameValues(full));
  EXPECT_TRUE(full.HasSameValues(compact));

  NPropertyBagRef copy = compact;
  NPropertyBagRef merged = compact;
  NPropertyBagRef source(GetDefaultRunTemplate());
  source.Set(run::kContextualAlternates, true);
  MergeMissingProperties(source, merged);
  compact.Set(run::kLanguage, 1031);
  full.Set(run::kLanguage, 1031);
  EXPECT_EQ(compact.Find(run::kLanguage), 1031);
  EXPECT_TRUE(compact.HasSameValues(full));
  EXPECT_EQ(compact.Hash(), full.Hash());
  EXPECT_FALSE(copy.Has(run::kLanguage));
  EXPECT_TRUE(merged.Get(run::kContextualAlternates));
  EXPECT_TRUE(merged.Get(run::kBold));
  EXPECT_FALSE(copy.HasSameValues(merged));
}

TEST(BagPool, GivesEqualBagsOneCopyAcrossItsGrowth) {
  BagPool pool;
  const auto bagWith = [](int32_t id) {
    NPropertyBagRef bag(GetDefaultRunTemplate());
    bag.Set(run::kContentControlId, id);
    return bag;
  };
  const PooledBag plain = pool.Share(NPropertyBagRef(GetDefaultRunTemplate()));
  const PooledBag none = pool.Share(NPropertyBagRef());
  std::map<int32_t, PooledBag> first;
  for (int32_t id = 1; id <= 3000; ++id) first[id] = pool.Share(bagWith(id));
  // Once the pool has grown many times over, each bag is still found, and no two are mixed up.
  for (int32_t id = 3000; id >= 1; --id) {
    const PooledBag again = pool.Share(bagWith(id));
    ASSERT_EQ(again, first[id]) << id;
    ASSERT_EQ(again->Get(run::kContentControlId), id);
  }
  EXPECT_EQ(pool.Share(NPropertyBagRef(GetDefaultRunTemplate())), plain);
  EXPECT_EQ(pool.Share(NPropertyBagRef()), none);
  EXPECT_NE(plain, none);
  EXPECT_NE(pool.Keep(bagWith(1)), first[1]);
}

}  // namespace
}  // namespace inlet
