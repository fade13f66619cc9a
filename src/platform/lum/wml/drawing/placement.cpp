/*
 * Reads a w:drawing into a WmlDrawing. ReadDrawing picks the anchor or inline element, takes its
 * attributes and passes its chosen children to ReadPlacementChild, which handles what both
 * placements share and leaves the rest to ReadAnchorChild. WmlDrawing::anchor steers that last
 * step, so it has to be set before the children are walked. Absent or unknown input becomes a null
 * or a default and does not fail the read.
 */
#include "platform/lum/wml/drawing/placement.h"

#include "platform/lum/dml/attributes.h"
#include "platform/lum/xml/alternate_content.h"
#include "platform/lum/xml/element.h"

namespace inlet::wml {
namespace {

using enum xml::Token;
using dml::kWholePercentage;

constexpr NameMap<RelativeFrom> kRelativeFrom{{"margin", RelativeFrom::Margin},
                                              {"page", RelativeFrom::Page},
                                              {"column", RelativeFrom::Column},
                                              {"character", RelativeFrom::Character},
                                              {"paragraph", RelativeFrom::Paragraph},
                                              {"line", RelativeFrom::Line},
                                              {"leftMargin", RelativeFrom::LeftMargin},
                                              {"rightMargin", RelativeFrom::RightMargin},
                                              {"topMargin", RelativeFrom::TopMargin},
                                              {"bottomMargin", RelativeFrom::BottomMargin},
                                              {"insideMargin", RelativeFrom::InsideMargin},
                                              {"outsideMargin", RelativeFrom::OutsideMargin}};

constexpr NameMap<AnchorAlignment> kAlignments{
    {"left", AnchorAlignment::Left},      {"right", AnchorAlignment::Right},
    {"top", AnchorAlignment::Top},        {"bottom", AnchorAlignment::Bottom},
    {"center", AnchorAlignment::Center},  {"inside", AnchorAlignment::Inside},
    {"outside", AnchorAlignment::Outside}};

constexpr NameMap<WrapText> kWrapTexts{{"bothSides", WrapText::BothSides},
                                       {"left", WrapText::Left},
                                       {"right", WrapText::Right},
                                       {"largest", WrapText::Largest}};

// The callers decide what an absent length means: distances keep the null, effect extents turn it
// into 0.
std::optional<int32_t> ReadLength(const xml::Element& element, xml::Token attribute) {
  return element.Measure(attribute, xml::Unit::Emu);
}

TextDistances ReadDistances(const xml::Element& element) {
  return {ReadLength(element, at_distL), ReadLength(element, at_distT),
          ReadLength(element, at_distR), ReadLength(element, at_distB)};
}

EffectExtent ReadEffectExtent(const xml::Element& element) {
  return {ReadLength(element, at_l).value_or(0), ReadLength(element, at_t).value_or(0),
          ReadLength(element, at_r).value_or(0), ReadLength(element, at_b).value_or(0)};
}

Point ReadPoint(const xml::Element& element) {
  return {element.Emu(at_x).value_or(0), element.Emu(at_y).value_or(0)};
}

// The result is a share of the whole: a text that parses to half of kWholePercentage gives 0.5.
// The cast has to come before the division to keep the fraction.
std::optional<double> ReadFraction(const xml::Element& element) {
  const auto percentage = xml::ParsePercentage(element.Text(), kWholePercentage);
  if (!percentage) return std::nullopt;
  return static_cast<double>(*percentage) / kWholePercentage;
}

// Null says that the attribute is absent, Other that its name is not in the table. ReadPosition
// folds the two together, ReadRelativeSize keeps them apart.
std::optional<RelativeFrom> ReadRelativeFrom(const xml::Element& element) {
  const auto name = element.Value(at_relativeFrom);
  if (!name) return std::nullopt;
  return Lookup(kRelativeFrom, *name).value_or(RelativeFrom::Other);
}

// Alignment, offset and fraction go to members of their own, so the order of the children does not
// matter. Nothing is dropped here when several are present; choosing between them is left to the
// user of AxisPosition.
AxisPosition ReadPosition(const xml::Element& element, const lum::Part& part) {
  AxisPosition position;
  position.relativeFrom = ReadRelativeFrom(element).value_or(RelativeFrom::Other);
  xml::ForEachChosenChild(element, part, [&](const xml::Element& child) {
    switch (child.GetToken()) {
      case wp_align:
        position.alignment = Lookup(kAlignments, child.Text()).value_or(AnchorAlignment::Other);
        break;
      case wp_posOffset: position.offset = xml::ParseMeasure(child.Text(), xml::Unit::Emu); break;
      case wp14_pctPosHOffset:
      case wp14_pctPosVOffset: position.fraction = ReadFraction(child); break;
      default: break;
    }
  });
  return position;
}

// The percentage token names the child that holds the number, as width and height use different
// ones. Without a readable number the fraction is 0, but relativeFrom is still read.
RelativeSize ReadRelativeSize(const xml::Element& element, xml::Token percentage) {
  const xml::Element* value = element.Child(percentage);
  return {value ? ReadFraction(*value).value_or(0) : 0, ReadRelativeFrom(element)};
}

AnchorWrap ReadWrap(const xml::Element& element, WrapKind kind) {
  AnchorWrap wrap;
  wrap.kind = kind;
  wrap.text = element.Enum(at_wrapText, kWrapTexts).value_or(WrapText::BothSides);
  wrap.distances = ReadDistances(element);
  if (const xml::Element* polygon = element.Child(wp_wrapPolygon)) {
    for (const xml::Element& point : *polygon) {
      // Points keep the order of the file, which is the order of the outline. Other children are
      // left out, and without a polygon element the vector stays empty.
      if (point.GetToken() != wp_start && point.GetToken() != wp_lineTo) continue;
      wrap.polygon.push_back(ReadPoint(point));
    }
  }
  return wrap;
}

std::unique_ptr<DrawingAnchor> ReadAnchorAttributes(const xml::Element& element) {
  auto anchor = std::make_unique<DrawingAnchor>();
  anchor->relativeHeight = dml::ReadUnsigned(element, at_relativeHeight).value_or(0);
  // This flag keeps the difference between absent and false; the ones after it take absent as
  // false.
  anchor->hidden = element.Bool(at_hidden);
  // The attribute only says whether to use the simple position; the point itself comes from the
  // wp:simplePos child in ReadAnchorChild.
  anchor->usesSimplePosition = element.Bool(at_simplePos).value_or(false);
  anchor->behindDoc = element.Bool(at_behindDoc).value_or(false);
  anchor->locked = element.Bool(at_locked).value_or(false);
  anchor->layoutInCell = element.Bool(at_layoutInCell).value_or(false);
  anchor->allowOverlap = element.Bool(at_allowOverlap).value_or(false);
  return anchor;
}

// wp:wrapNone needs no case, since AnchorWrap starts as WrapKind::None. With two wrap elements the
// later one replaces the earlier.
void ReadAnchorChild(const xml::Element& child, const lum::Part& part, DrawingAnchor& anchor) {
  switch (child.GetToken()) {
    case wp_simplePos: anchor.simplePosition = ReadPoint(child); break;
    case wp_positionH: anchor.horizontal = ReadPosition(child, part); break;
    case wp_positionV: anchor.vertical = ReadPosition(child, part); break;
    case wp14_sizeRelH: anchor.width = ReadRelativeSize(child, wp14_pctWidth); break;
    case wp14_sizeRelV: anchor.height = ReadRelativeSize(child, wp14_pctHeight); break;
    case wp_wrapSquare: anchor.wrap = ReadWrap(child, WrapKind::Square); break;
    case wp_wrapTight: anchor.wrap = ReadWrap(child, WrapKind::Tight); break;
    case wp_wrapThrough: anchor.wrap = ReadWrap(child, WrapKind::Through); break;
    case wp_wrapTopAndBottom: anchor.wrap = ReadWrap(child, WrapKind::TopAndBottom); break;
    default: break;
  }
}

void ReadPlacementChild(const xml::Element& child, const lum::Part& part, WmlDrawing& drawing) {
  switch (child.GetToken()) {
    case wp_extent:
      // The qualified name matters: the ReadLength of this file returns 32 bits, while cx and cy
      // hold 64.
      drawing.cx = dml::ReadLength(child, at_cx).value_or(0);
      drawing.cy = dml::ReadLength(child, at_cy).value_or(0);
      break;
    case wp_effectExtent: drawing.effectExtent = ReadEffectExtent(child); break;
    case wp_docPr: drawing.docPr = dml::ReadNvDrawingPr(child, part); break;
    case wp_cNvGraphicFramePr: drawing.frameLocks = dml::ReadNvGraphicFrameDrawingPr(child); break;
    case a_graphic: drawing.graphic = dml::ReadGraphic(child, part); break;
    default:
      // An inline drawing has no anchor, so position and wrap elements in it are ignored.
      if (drawing.anchor) ReadAnchorChild(child, part, *drawing.anchor);
  }
}

}  // namespace

std::unique_ptr<WmlDrawing> ReadDrawing(const xml::Element& element, const lum::Part& part) {
  const xml::Element* anchor = element.Child(wp_anchor);
  // An anchor wins over an inline when the element holds both.
  const xml::Element* placement = anchor ? anchor : element.Child(wp_inline);
  if (!placement) return nullptr;

  auto drawing = std::make_unique<WmlDrawing>();
  drawing->distances = ReadDistances(*placement);
  if (anchor) drawing->anchor = ReadAnchorAttributes(*anchor);
  xml::ForEachChosenChild(*placement, part, [&](const xml::Element& child) {
    ReadPlacementChild(child, part, *drawing);
  });
  // This waits for the end of the walk, when the graphic and wp:docPr have both been read,
  // whatever their order. Only a root of kind Shape takes the name; a root of another kind keeps
  // its frameName.
  dml::DmlShape* root = drawing->graphic.shape.get();
  if (root && root->kind == dml::ShapeKind::Shape && drawing->docPr) {
    root->frameName = drawing->docPr->name;
  }
  return drawing;
}

}  // namespace inlet::wml
