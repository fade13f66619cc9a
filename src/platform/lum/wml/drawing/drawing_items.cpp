/*
 * Builds the drawing items by handing the element to ReadDrawing or ReadVmlPicture.
 */
#include "platform/lum/wml/drawing/drawing_items.h"

#include "platform/lum/vml/reader.h"
#include "platform/lum/wml/drawing/placement.h"

namespace inlet::wml {

template <class Kind>
DrawingItem<Kind>::DrawingItem(const xml::Element& element, const lum::Part& part)
    : TaggedItem<Kind>(Kind::Drawing), drawing(ReadDrawing(element, part)) {}

// The destructor stands here because the header only declares WmlDrawing, and unique_ptr needs the
// whole type to delete it.
template <class Kind>
DrawingItem<Kind>::~DrawingItem() = default;

RunVmlPicture::RunVmlPicture(RunContentKind kind, const xml::Element& element,
                             const lum::Part& part)
    : RunContentItem(kind), picture(vml::ReadVmlPicture(element, part)) {}

RunVmlPicture::~RunVmlPicture() = default;

// The constructor's body is only in this file, so a further Kind needs a line here to link.
template struct DrawingItem<RunContentKind>;
template struct DrawingItem<ContentKind>;

}  // namespace inlet::wml
