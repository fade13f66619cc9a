#include <gtest/gtest.h>

#include "host/drawing/drawing_layer.h"
#include "support/import.h"

namespace inlet::test {
namespace {

TEST(HostShapeNames, AShapeKeepsTheLastNameThatItWasGivenWhateverItsLength) {
  const auto doc = Import(P("main"));
  drawing::AbstractShape* made = nullptr;
  doc.Host().Get<host::DrawingLayer>().CreateHostShape({}, made);
  ASSERT_NE(made, nullptr);
  INTxHostShape& shape = *Query<INTxHostShape>(made);
  const auto& named = host::Shape::From(*made);
  EXPECT_FALSE(named.GetName());

  const WStr longName(40, u'n');
  for (const WStrView name : {WStrView(u""), WStrView(u"_x0000_s1025"), WStrView(longName),
                              WStrView(u"sixteen letters!"), WStrView(u"Text Box 2")}) {
    ASSERT_EQ(shape.SetName(name), S_OK);
    ASSERT_TRUE(named.GetName());
    EXPECT_EQ(*named.GetName(), name);
  }
}

}  // namespace
}  // namespace inlet::test
