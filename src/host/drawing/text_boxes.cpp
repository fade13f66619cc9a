// The text of text boxes, and the chains through which it flows from one box into the next.

#include "host/call_gate.h"
#include "host/document.h"
#include "host/drawing/drawing_layer.h"
#include "host/text/range_collection.h"

namespace inlet::host {

HRESULT DrawingLayer::AttachTextBoxStory(INTxHostShape& shape, INTxHostRange& story) {
  ADMIT_CALL();
  auto& box = static_cast<Shape&>(shape.GetDrawingShape());
  if (!TextBoxStories().FindIndex(story)) return RefuseCall("the range is no text-box story");
  if (box.GetTextBox()) return RefuseCall("the shape has its text already");
  box.SetTextBox(&static_cast<Range&>(story));
  return S_OK;
}

const RangeCollection& DrawingLayer::TextBoxStories() {
  if (!m_textBoxStories) {
    m_textBoxStories = &m_document.Get<StoryCollection>().Get(HostStoryId::TextBoxes);
  }
  return *m_textBoxStories;
}

HRESULT DrawingLayer::LinkTextBoxes(INTxHostShape& shape, INTxHostShape& next) {
  ADMIT_CALL();
  auto& from = static_cast<Shape&>(shape.GetDrawingShape());
  auto& to = static_cast<Shape&>(next.GetDrawingShape());
  if (&from == &to) return RefuseCall("a text box cannot flow into itself");
  if (from.GetNextBox()) return RefuseCall("the text box flows on already");
  if (to.GetPreviousBox()) return RefuseCall("the text box follows another already");
  // A chain that is built in order links its last box to a new one, so this walk stays short.
  for (const Shape* box = &to; box; box = box->GetNextBox()) {
    if (box == &from) return RefuseCall("the link would close a ring of text boxes");
  }
  from.LinkBox(to);
  return S_OK;
}

}  // namespace inlet::host
