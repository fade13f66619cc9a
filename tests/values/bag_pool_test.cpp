#include "values/bag_pool.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/host/properties/run.h"

namespace inlet {
namespace {

using lum::NPropertyBagRef;

NPropertyBagRef Bold(bool value) {
  NPropertyBagRef bag(GetDefaultRunTemplate());
  bag.Set(run::kBold, value);
  return bag;
}

TEST(BagPool, GivesOneBagForEqualValuesAndFollowsWritesToAKeptBag) {
  BagPool pool;
  NPropertyBagRef bag = Bold(true);
  const PooledBag bold = pool.Share(bag);
  EXPECT_EQ(pool.Share(bag), bold);
  EXPECT_EQ(pool.Share(Bold(true)), bold);

  // The writer's bag is the pool's storage until it writes; then it is a look of its own.
  bag.Set(run::kBold, false);
  const PooledBag plain = pool.Share(bag);
  EXPECT_NE(plain, bold);
  EXPECT_EQ(plain->Get(run::kBold), false);
  EXPECT_EQ(bold->Get(run::kBold), true);
  EXPECT_EQ(pool.Share(Bold(false)), plain);

  // A look kept by a writer has storage of its own, shared again and again; its writes still count.
  NPropertyBagRef kept = Bold(true);
  EXPECT_EQ(pool.Share(kept), bold);
  EXPECT_EQ(pool.Share(kept), bold);
  kept.Set(run::kBold, false);
  EXPECT_EQ(pool.Share(kept), plain);

  // Many kept looks that come in turn each find their own pooled bag, wherever their storage lies.
  std::vector<NPropertyBagRef> looks;
  std::vector<PooledBag> pooled;
  for (int32_t font = 0; font < 200; ++font) {
    NPropertyBagRef look(GetDefaultRunTemplate());
    look.Set(run::kAsciiFont, font);
    pooled.push_back(pool.Share(look));
    looks.push_back(std::move(look));
  }
  for (int round = 0; round < 3; ++round) {
    for (size_t i = 0; i < looks.size(); ++i) {
      ASSERT_EQ(pool.Share(looks[i]), pooled[i]);
      EXPECT_EQ(pool.Share(looks[(i + 1) % looks.size()]), pooled[(i + 1) % looks.size()]);
      EXPECT_EQ(pooled[i]->Get(run::kAsciiFont), static_cast<int32_t>(i));
    }
  }

  // Storage that is freed and made again may come back at the same address with other values.
  for (int i = 0; i < 100; ++i) {
    const bool value = i % 2 == 0;
    EXPECT_EQ(pool.Share(Bold(value)), value ? bold : plain);
  }
}

}  // namespace
}  // namespace inlet
