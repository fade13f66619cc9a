#include <algorithm>

#include "host/drawing/drawing_layer.h"
#include "host/text/range_collection.h"
#include "host/text/text_service.h"
#include "support/import.h"

namespace inlet::test {
namespace {

/// A document with shapes, and the text of one box in each of its two text-box stories.
class Boxes {
 public:
  Boxes() : m_doc(Import(P("main"))) {
    for (const StoryKind kind : {StoryKind::TextBox, StoryKind::HeaderTextBox}) {
      const Position start = Host().GetStory(kind).GetRange().start;
      Host().Get<host::TextService>().InsertText(start, u"box", {});
    }
  }
  ~Boxes() { lum::TakeProblems(); }

  host::Document& Host() const { return m_doc.Host(); }
  host::DrawingLayer& Layer() const { return Host().Get<host::DrawingLayer>(); }

  INTxHostShape& NewShape() const {
    drawing::AbstractShape* shape = nullptr;
    Layer().CreateHostShape({}, shape);
    return *Query<INTxHostShape>(shape);
  }
  ComPtr<INTxHostRange> NewRange(HostStoryId collection, StoryKind kind) const {
    ComPtr<INTxHostRange> range;
    Host()
        .Get<host::StoryCollection>()
        .Get(collection)
        .CreateRange({Host().GetStory(kind).GetRange().start, 3}, range);
    return range;
  }

 private:
  Imported m_doc;
};

TEST(HostTextBoxes, AShapeTakesOneRangeOfTheTextBoxCollection) {
  const Boxes boxes;
  INTxHostShape& shape = boxes.NewShape();
  const auto bookmark = boxes.NewRange(HostStoryId::Bookmarks, StoryKind::TextBox);
  const auto main = boxes.NewRange(HostStoryId::TextBoxes, StoryKind::TextBox);
  const auto header = boxes.NewRange(HostStoryId::TextBoxes, StoryKind::HeaderTextBox);

  EXPECT_EQ(boxes.Layer().AttachTextBoxStory(shape, *bookmark), E_INVALIDARG);
  EXPECT_EQ(boxes.Layer().AttachTextBoxStory(shape, *header), S_OK);
  EXPECT_EQ(boxes.Layer().AttachTextBoxStory(shape, *main), E_INVALIDARG);

  // The shape's range follows what is written into its story later.
  boxes.Host().Get<host::TextService>().InsertText(7 << 28, u"new ", {});
  const TextRange kept = static_cast<host::Shape&>(shape.GetDrawingShape()).GetTextBox()->Get();
  EXPECT_EQ(kept, (TextRange{7 << 28, 7}));
}

TEST(HostTextBoxes, ChainsStayLinear) {
  const Boxes boxes;
  INTxHostShape* shapes[4];
  for (INTxHostShape*& shape : shapes) shape = &boxes.NewShape();
  auto& [a, b, c, d] = shapes;
  const auto nameOf = [&](const host::Shape* box) {
    const auto place = std::ranges::find_if(
        shapes, [&](INTxHostShape* shape) { return &shape->GetDrawingShape() == box; });
    return static_cast<char>('a' + (place - std::begin(shapes)));
  };
  host::DrawingLayer& layer = boxes.Layer();

  EXPECT_EQ(layer.LinkTextBoxes(*a, *a), E_INVALIDARG);
  EXPECT_EQ(layer.LinkTextBoxes(*a, *b), S_OK);
  EXPECT_EQ(layer.LinkTextBoxes(*a, *c), E_INVALIDARG);  // a flows on already
  EXPECT_EQ(layer.LinkTextBoxes(*c, *b), E_INVALIDARG);  // b follows a already
  EXPECT_EQ(layer.LinkTextBoxes(*b, *c), S_OK);
  EXPECT_EQ(layer.LinkTextBoxes(*c, *a), E_INVALIDARG);  // a ring
  EXPECT_EQ(layer.LinkTextBoxes(*d, *a), S_OK);

  std::string order;
  for (const host::Shape* box = &static_cast<host::Shape&>(d->GetDrawingShape()); box;
       box = box->GetNextBox()) {
    order += nameOf(box);
  }
  EXPECT_EQ(order, "dabc");
}

}  // namespace
}  // namespace inlet::test
