/*
 * Checks the lookup from VML ids to host shapes when an id is added twice and when adding and
 * finding alternate. Ids are compared exactly, case included.
 */
#include <gtest/gtest.h>

#include "drawing/host_shapes.h"
#include "drawing/vml/shape_ids.h"
#include "host/document.h"
#include "host/drawing/drawing_layer.h"
#include "support/import.h"

namespace inlet::test {
namespace {

TEST(VmlShapeIds, FindTheFirstShapeOfAnIdThatIsTakenAlsoAfterMoreAreMade) {
  Imported doc;
  auto& layer = doc.Host().Get<host::DrawingLayer>();
  const auto make = [&] {
    drawing::AbstractShape* shape = nullptr;
    layer.CreateHostShape({}, shape);
    return &GetHostInterface(*shape);
  };
  // Four distinct shapes are needed because results are compared by address; the expected order is
  // that of the Add calls.
  INTxHostShape* const shapes[] = {make(), make(), make(), make()};
  const std::u16string_view longId = u"Ωατερμαρκ object of the header 12345";

  NTxVmlShapeIds ids;
  ids.Add(u"A", *shapes[0]);
  ids.Add(u"B", *shapes[1]);
  EXPECT_EQ(ids.FindFirst(u"A"), shapes[0]);
  // This comes after a search, so whatever the search prepared must take in later additions and
  // still put shape 0 before shape 2.
  ids.Add(u"A", *shapes[2]);
  ids.Add(longId, *shapes[3]);
  const auto notFirst = [&](const INTxHostShape& shape) { return &shape != shapes[0]; };
  EXPECT_EQ(ids.FindFirst(u"A"), shapes[0]);
  // The filter passes over shape 0, and the search goes on to the next one of the same id.
  EXPECT_EQ(ids.Find(u"A", notFirst), shapes[2]);
  EXPECT_EQ(ids.Find(u"B", notFirst), shapes[1]);
  EXPECT_EQ(ids.FindFirst(longId), shapes[3]);
  EXPECT_EQ(ids.FindFirst(u"a"), nullptr);
  EXPECT_EQ(ids.FindFirst(u""), nullptr);
}

}  // namespace
}  // namespace inlet::test
