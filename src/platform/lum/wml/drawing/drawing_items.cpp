#include "platform/lum/wml/drawing/drawing_items.h"

#include "platform/lum/wml/drawing/placement.h"

namespace inlet::wml {

template <class Kind>
DrawingItem<Kind>::DrawingItem(const xml::Element& element, const lum::Part& part)
    : TaggedItem<Kind>(Kind::Drawing), drawing(ReadDrawing(element, part)) {}

template <class Kind>
DrawingItem<Kind>::~DrawingItem() = default;

template struct DrawingItem<RunContentKind>;
template struct DrawingItem<ContentKind>;

}  // namespace inlet::wml
