/*
 * Checks the pure functions that turn numbers from VML into the host's layout values, without
 * importing a document. They take an integer and return one, and a value outside their table gives
 * a fixed default.
 */
#include <gtest/gtest.h>

#include "drawing/vml/placement.h"
#include "drawing/vml/text_box.h"

namespace inlet {
namespace {

// The functions share one signature, so a table can hold them. Defaults differ by function: an
// alignment of 0 or -1 gives 6, an unknown text anchor 1.
TEST(VmlPlacement, MapsEachValueAndSendsTheRestToTheirDefault) {
  struct Case {
    int32_t (*map)(int32_t);
    int32_t value;
    int32_t expected;
  };
  const Case cases[] = {{MapVmlPositionAlign, 0, 6},       {MapVmlPositionAlign, 3, 3},
                        {MapVmlPositionAlign, 6, 6},       {MapVmlPositionAlign, -1, 6},
                        {MapVmlHorizontalRelative, 0, 2},  {MapVmlHorizontalRelative, 1, 0},
                        {MapVmlHorizontalRelative, 2, 1},  {MapVmlHorizontalRelative, 9, 7},
                        {MapVmlHorizontalRelative, 10, 2}, {MapVmlVerticalRelative, 5, 4},
                        {MapVmlVerticalRelative, 8, 7},    {MapVmlVerticalRelative, 9, 2},
                        {MapVmlRelativeSizeFrom, 5, 5},    {MapVmlRelativeSizeFrom, 6, 1},
                        {MapVmlTextAnchor, 1, 2},          {MapVmlTextAnchor, 8, 0x1010001},
                        {MapVmlTextAnchor, 0, 1},          {MapVmlTextAnchor, 10, 1},
                        {MapVmlLayoutFlow, 1, 5},          {MapVmlLayoutFlow, 2, 13},
                        {MapVmlLayoutFlow, 6, 0},          {MapVmlTextDirection, 0, 2},
                        {MapVmlTextDirection, 2, 1},       {MapVmlTextDirection, 3, 0}};
  for (const Case& c : cases) EXPECT_EQ(c.map(c.value), c.expected) << c.value;
}

// For z from 0 up, 251658240 is taken off, below 0 it is added; the rest is divided by 1024. So
// 251659264 leaves 1024 and gives 1. The second argument is added last and the sum is clamped.
TEST(VmlPlacement, AZIndexIsCountedFromTheMiddleOfItsRangeAndSaturates) {
  EXPECT_EQ(MapVmlZIndex(251659264, 0), 1);
  EXPECT_EQ(MapVmlZIndex(-251656192, 0), 2);
  EXPECT_EQ(MapVmlZIndex(0, 10), 10 - 245760);
  EXPECT_EQ(MapVmlZIndex(-1, 0), 245759);
  EXPECT_EQ(MapVmlZIndex(INT32_MAX, INT32_MAX), INT32_MAX);
  EXPECT_EQ(MapVmlZIndex(INT32_MIN, INT32_MIN), INT32_MIN);
}

}  // namespace
}  // namespace inlet
