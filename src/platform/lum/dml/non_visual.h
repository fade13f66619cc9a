// What a shape is called, where it links to and how it is locked, as it is parsed.
#pragma once

#include <memory>

#include "platform/lum/drawing/shape_locks.h"
#include "platform/os/text.h"

namespace inlet::lum {
class Part;
}
namespace inlet::xml {
class Element;
}

namespace inlet::dml {

struct Hyperlink {
  WStr target;
  WStr tooltip;
};

/// An a:hlinkClick or a:hlinkHover; the target is empty when its id names no relationship.
Hyperlink ReadHyperlink(const xml::Element& element, const lum::Part& part);

/// cNvPr and wp:docPr.
struct NvDrawingPr {
  uint32_t id = 0;
  WStr name;
  std::optional<WStr> description;
  std::optional<WStr> title;
  std::optional<bool> hidden;
  std::unique_ptr<Hyperlink> clickHyperlink;
};

/// cNvSpPr.
struct NvShapeDrawingPr {
  drawing::ShapeLocks locks;
  std::optional<bool> textBox;
};

/// cNvPicPr.
struct NvPictureDrawingPr {
  drawing::ShapeLocks locks;
  std::optional<bool> preferRelativeResize;
};

struct Connection {
  uint32_t id = 0;
  uint32_t index = 0;
};

/// cNvCxnSpPr and cNvCnPr.
struct NvCxnShapeDrawingPr {
  drawing::ShapeLocks locks;
  std::optional<Connection> start;
  std::optional<Connection> end;
};

/// cNvGrpSpPr.
struct NvGroupShapeDrawingPr {
  drawing::ShapeLocks locks;
};

/// cNvFrPr and cNvGraphicFramePr.
struct NvGraphicFrameDrawingPr {
  drawing::ShapeLocks locks;
};

// Each reader takes the element itself, whichever namespace it is in.

/// `part` is the one being read: the hyperlink's target is one of its relationships.
NvDrawingPr ReadNvDrawingPr(const xml::Element& element, const lum::Part& part);
NvShapeDrawingPr ReadNvShapeDrawingPr(const xml::Element& element);
NvPictureDrawingPr ReadNvPictureDrawingPr(const xml::Element& element);
NvCxnShapeDrawingPr ReadNvCxnShapeDrawingPr(const xml::Element& element);
NvGroupShapeDrawingPr ReadNvGroupShapeDrawingPr(const xml::Element& element);
NvGraphicFrameDrawingPr ReadNvGraphicFrameDrawingPr(const xml::Element& element);

}  // namespace inlet::dml
