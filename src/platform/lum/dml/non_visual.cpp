#include "platform/lum/dml/non_visual.h"

#include "platform/lum/dml/attributes.h"
#include "platform/lum/package/part.h"

namespace inlet::dml {
namespace {

using enum xml::Token;
using enum drawing::ShapeLock;

constexpr EnumMap<xml::Token, drawing::ShapeLock> kLocks{
    {at_noGrp, NoGroup},
    {at_noSelect, NoSelect},
    {at_noRot, NoRotate},
    {at_noChangeAspect, NoChangeAspect},
    {at_noMove, NoMove},
    {at_noResize, NoResize},
    {at_noEditPoints, NoEditPoints},
    {at_noAdjustHandles, NoAdjustHandles},
    {at_noChangeArrowheads, NoChangeArrowheads},
    {at_noChangeShapeType, NoChangeShapeType},
    {at_noTextEdit, NoTextEdit},
    {at_noCrop, NoCrop},
    {at_noDrilldown, NoDrilldown}};

drawing::ShapeLocks ReadLocks(const xml::Element* element) {
  drawing::ShapeLocks locks;
  if (!element) return locks;
  for (const xml::Attribute& attribute : element->Attributes()) {
    const auto lock = Lookup(kLocks, attribute.token);
    const auto on = xml::ParseBool(attribute.Value());
    if (lock && on) locks.setLock(*lock, *on);
  }
  return locks;
}

std::optional<Connection> ReadConnection(const xml::Element* element) {
  if (!element) return std::nullopt;
  return Connection{ReadUnsigned(*element, at_id).value_or(0),
                    ReadUnsigned(*element, at_idx).value_or(0)};
}

}  // namespace

Hyperlink ReadHyperlink(const xml::Element& element, const lum::Part& part) {
  const lum::Relationship* relationship = part.FindRelationship(FromUtf8(ReadName(element, r_id)));
  return {relationship ? relationship->target : WStr(), FromUtf8(ReadName(element, at_tooltip))};
}

NvDrawingPr ReadNvDrawingPr(const xml::Element& element, const lum::Part& part) {
  NvDrawingPr properties{.id = ReadUnsigned(element, at_id).value_or(0),
                         .name = FromUtf8(ReadName(element, at_name)),
                         .description = element.String(at_descr),
                         .title = element.String(at_title),
                         .hidden = element.Bool(at_hidden)};
  if (const xml::Element* link = element.Child(a_hlinkClick)) {
    properties.clickHyperlink = std::make_unique<Hyperlink>(ReadHyperlink(*link, part));
  }
  return properties;
}

NvShapeDrawingPr ReadNvShapeDrawingPr(const xml::Element& element) {
  return {ReadLocks(element.Child(a_spLocks)), element.Bool(at_txBox)};
}

NvPictureDrawingPr ReadNvPictureDrawingPr(const xml::Element& element) {
  return {ReadLocks(element.Child(a_picLocks)), element.Bool(at_preferRelativeResize)};
}

NvCxnShapeDrawingPr ReadNvCxnShapeDrawingPr(const xml::Element& element) {
  return {ReadLocks(element.Child(a_cxnSpLocks)), ReadConnection(element.Child(a_stCxn)),
          ReadConnection(element.Child(a_endCxn))};
}

NvGroupShapeDrawingPr ReadNvGroupShapeDrawingPr(const xml::Element& element) {
  return {ReadLocks(element.Child(a_grpSpLocks))};
}

NvGraphicFrameDrawingPr ReadNvGraphicFrameDrawingPr(const xml::Element& element) {
  return {ReadLocks(element.Child(a_graphicFrameLocks))};
}

}  // namespace inlet::dml
