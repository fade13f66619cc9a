// The items by which drawings come into a story.
#pragma once

#include <string>

#include "platform/lum/wml/content_item.h"
#include "platform/lum/wml/properties/color.h"

namespace inlet::lum {
class Part;
}

namespace inlet::vml {
class NVmlPicture;
class NVmlShape;
}  // namespace inlet::vml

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

/// A w:pict or w:object. The picture stays with the run until its paragraph is written.
struct RunVmlPicture : RunContentItem {
  RunVmlPicture(RunContentKind kind, const xml::Element& element, const lum::Part& part);
  ~RunVmlPicture() override;

  std::unique_ptr<vml::NVmlPicture> picture;
};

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

/// w:background, and the v:background that it holds.
struct WmlBackground {
  ColorAttributes color;
  std::shared_ptr<vml::NVmlShape> shape;
};

}  // namespace inlet::wml
