/*
 * Checks how a batch of moves between BeginReorder and EndReorder settles the order of a layer's
 * shapes.
 */
#include <gtest/gtest.h>

#include "host/drawing/drawing_layer.h"
#include "support/import.h"

namespace inlet::test {
namespace {

TEST(HostShapeList, AReorderTakesEachShapesLastMoveAndFillsTheGapsInTheOldOrder) {
  const auto doc = Import(P("main"));
  auto& layer = doc.Host().Get<host::DrawingLayer>();
  std::vector<INTxHostShape*> shapes;
  for (const char16_t* name : {u"A", u"B", u"C", u"D", u"E"}) {
    drawing::AbstractShape* shape = nullptr;
    layer.CreateHostShape({}, shape);
    shapes.push_back(Query<INTxHostShape>(shape).Get());
    shapes.back()->SetName(name);
  }
  // The tie holds references, so a to e are the shapes themselves and not copies.
  const auto [a, b, c, d, e] = std::tie(*shapes[0], *shapes[1], *shapes[2], *shapes[3], *shapes[4]);
  host::ShapeList& list = layer.GetLayer(ShapeLayer::Main);

  ASSERT_EQ(list.BeginReorder(), S_OK);
  list.MoveItem(e, 0);
  list.MoveItem(c, 0);
  list.MoveItem(c, 4);  // C's last move counts, and A, which comes first, has that place
  list.MoveItem(a, 4);
  list.MoveItem(d, 1);
  ASSERT_EQ(list.EndReorder(), S_OK);

  std::u16string order;
  for (const drawing::AbstractShape* shape : list.GetShapes()) {
    order += *static_cast<const host::Shape*>(shape)->GetName();
  }
  // The last moves put E at 0, D at 1 and A at 4; B and C, in their old order, fill places 2 and
  // 3.
  EXPECT_EQ(order, u"EDBCA");
}

}  // namespace
}  // namespace inlet::test
