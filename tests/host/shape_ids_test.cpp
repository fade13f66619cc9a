/*
 * Checks that new shape ids and reserved ones, which share one table, do not collide.
 */
#include <gtest/gtest.h>

#include "host/drawing/drawing_layer.h"
#include "support/import.h"

namespace inlet::test {
namespace {

TEST(HostShapeIds, NewIdsPassOverKeptOnesAndNoIdIsGivenTwice) {
  const auto doc = Import(P("main"));
  drawing::AbstractShape* shape = nullptr;
  doc.Host().Get<host::DrawingLayer>().CreateHostShape({}, shape);
  INTxHostIdAllocator& ids = *Query<INTxHostShape>(shape)->GetIdAllocator();
  INTxHostIdTable& table = ids.GetIdTable();

  const uint32_t first = ids.NewId();
  EXPECT_EQ(table.Reserve(first + 1), first + 1);
  EXPECT_EQ(table.Reserve(first + 3), first + 3);
  EXPECT_EQ(table.Reserve(7), 7u);
  // With first = 1025, ids 1026 and 1028 are reserved, so NewId gives 1027 and then 1029. The
  // reserved 7 lies apart and does not draw new ids down to 8.
  EXPECT_EQ(ids.NewId(), first + 2);
  EXPECT_EQ(ids.NewId(), first + 4);
  for (const uint32_t used : {0u, 7u, first, first + 1, first + 2, first + 3, first + 4}) {
    EXPECT_FALSE(table.IsUsable(used)) << used;
  }
  EXPECT_TRUE(table.IsUsable(8));
  EXPECT_TRUE(table.IsUsable(first + 5));
  // An id that is taken is not kept twice: the shape gets a new one.
  EXPECT_EQ(table.Reserve(7), first + 5);
  EXPECT_EQ(table.Reserve(first + 2), first + 6);
}

}  // namespace
}  // namespace inlet::test
