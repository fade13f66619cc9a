/*
 * Checks that the object service makes one object per shape, refuses a shape of another document,
 * and stores flags and draw aspect. The changes are made through the object's interface and read
 * back from the service's own list.
 */
#include <gtest/gtest.h>

#include "host/document.h"
#include "host/drawing/drawing_layer.h"
#include "host/objects/object_service.h"
#include "platform/lum/problems.h"
#include "support/import.h"

namespace inlet::test {
namespace {

ComPtr<INTxHostShape> NewShape(host::Document& document) {
  drawing::AbstractShape* shape = nullptr;
  document.Get<host::DrawingLayer>().CreateHostShape({}, shape);
  return Query<INTxHostShape>(shape);
}

TEST(HostObjects, AreOnePerShapeOfTheirOwnDocumentAndKeepWhatTheyAreGiven) {
  Imported doc, other;
  const auto shape = NewShape(doc.Host()), foreign = NewShape(other.Host());
  auto& factory = doc.Host().Get<host::ObjectService>();

  ComPtr<IUnknown> first, again, fromShape, refused;
  EXPECT_EQ(factory.GetShapeObject(*shape, nullptr, first), S_OK);
  // The second argument differs from that of the first call, yet the same object must come back.
  EXPECT_EQ(factory.GetShapeObject(*shape, &factory, again), S_OK);
  EXPECT_EQ(first, again);
  Query<INTxHostObjectShape>(shape.Get())->GetObject(fromShape);
  EXPECT_EQ(fromShape, first);
  EXPECT_TRUE(Failed(factory.GetShapeObject(*foreign, nullptr, refused)));
  EXPECT_FALSE(refused);
  EXPECT_EQ(factory.GetObjects().size(), 1U);

  const auto object = Query<INTxHostOleObject>(first.Get());
  object->SetObjectFlags(ole_object_flag::kControl);
  object->SetObjectFlags(ole_object_flag::kNamedControl);
  EXPECT_EQ(factory.GetObjects()[0]->GetFlags(), 18U);
  EXPECT_EQ(object->SetDrawAspect(4), S_OK);
  // Refused, so the aspect below is still 4.
  EXPECT_TRUE(Failed(object->SetDrawAspect(2)));
  EXPECT_EQ(factory.GetObjects()[0]->GetDrawAspect(), 4U);
  // The two problems come from the refused calls: the foreign shape and the draw aspect 2.
  EXPECT_EQ(lum::TakeProblems().size(), 2U);
}

}  // namespace
}  // namespace inlet::test
