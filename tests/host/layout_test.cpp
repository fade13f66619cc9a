/*
 * Tests what a shape's layout in the host remembers of the properties set on it. The test anchors
 * a shape to a special character, sets properties out of order, has the width prepared and then
 * looks up each value.
 */
#include <gtest/gtest.h>

#include "host/drawing/drawing_layer.h"
#include "host/text/range_collection.h"
#include "host/text/text_service.h"
#include "support/import.h"

namespace inlet::test {
namespace {

using enum LayoutProperty;

TEST(HostLayout, KeepsEachPropertyItWasGivenWhateverTheOrderAndForgetsWhatWasPrepared) {
  const auto doc = Import(P("main"));
  host::Document& host = doc.Host();
  // The character has to be there first, as the range {0, 1} that anchors the shape covers it.
  host.Get<host::TextService>().InsertSpecialChar(0, SpecialChar::FloatingShape, {});
  ComPtr<INTxHostRange> anchor;
  host.Get<host::StoryCollection>().Get(HostStoryId::FloatingAnchors).CreateRange({0, 1}, anchor);
  ComPtr<INTxShapeLayout> layout;
  ASSERT_EQ(host.Get<host::DrawingLayer>().CreateAnchoredShape(*anchor, false, layout), S_OK);
  auto& kept = static_cast<host::Layout&>(*layout);

  const std::pair<LayoutProperty, int32_t> given[] = {
      {LayoutInCell, 1},    {WidthPercent, 400}, {HorizontalAlignment, 2}, {ZOrder, -7},
      {WidthRelativeTo, 3}, {WidthPercent, 500}, {HeightPercent, 20}};
  for (const auto& [id, value] : given) layout->SetProperty(id, value, {});
  layout->SetPosition(10, 20);
  layout->PrepareWidth();
  // The second call finds the width values already forgotten and must leave the rest, such as
  // HeightPercent, alone.
  layout->PrepareWidth();

  // An empty optional tells a property that is not held from one that holds 0: the two width
  // values are gone after PrepareWidth, and WrapType was not given.
  const std::pair<LayoutProperty, std::optional<int32_t>> expected[] = {
      {HorizontalAlignment, 2},
      {HorizontalPosition, 10},
      {VerticalPosition, 20},
      {WidthPercent, std::nullopt},
      {WidthRelativeTo, std::nullopt},
      {HeightPercent, 20},
      {ZOrder, -7},
      {LayoutInCell, 1},
      {WrapType, std::nullopt}};
  for (const auto& [id, value] : expected) EXPECT_EQ(kept.Find(id), value) << int(id);

  layout->SetProperty(WidthPercent, 600, {});
  EXPECT_EQ(kept.Find(WidthPercent), 600);
  EXPECT_EQ(kept.Find(HeightPercent), 20);
  EXPECT_EQ(layout->SetProperty(LayoutProperty{40}, 1, {}), E_INVALIDARG);
  lum::TakeProblems();
}

}  // namespace
}  // namespace inlet::test
