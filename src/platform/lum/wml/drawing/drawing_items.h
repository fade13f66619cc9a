// The items by which drawings come into a story.
#pragma once

#include <string>

#include "platform/lum/wml/content_item.h"
#include "platform/lum/wml/properties/color.h"

namespace inlet::lum {
class Part;
}

namespace inlet::wml {

struct WmlDrawing;

/// A w:drawing, in a run or directly in a paragraph.
template <class Kind>
struct DrawingItem : TaggedItem<Kind> {
  DrawingItem(const xml::Element& element, const lum::Part& part);
  ~DrawingItem() override;

  std::unique_ptr<WmlDrawing> drawing;  // null when the element is empty
};

using RunDrawing = DrawingItem<RunContentKind>;
using ParagraphDrawing = DrawingItem<ContentKind>;

/// An mc:AlternateContent in a run: mostly a DrawingML drawing, with VML as its fallback.
struct RunAlternateContent : RunContentItem {
  struct Choice {
    std::string requiredPrefixes;
    RunInnerContents contents;
  };

  RunAlternateContent() : RunContentItem(RunContentKind::AlternateContent) {}

  std::vector<Choice> choices;
  RunInnerContents fallback;
};

/// w:background.
struct WmlBackground {
  ColorAttributes color;
};

}  // namespace inlet::wml
