/*
 * Reads the containers of tracked content and the range marks of tracked controls, taking the kind
 * of each item from the token of its element.
 */
#include "platform/lum/wml/revisions/ins_del.h"

#include "platform/lum/xml/element.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

// Both readers share this table, so it does not stop a range mark from being read as a container:
// the caller picks the reader.
constexpr EnumMap<xml::Token, ContentKind> kKinds{
    {w_ins, ContentKind::Ins},
    {w_del, ContentKind::Del},
    {w_moveTo, ContentKind::MoveTo},
    {w_moveFrom, ContentKind::MoveFrom},
    {w_customXmlInsRangeStart, ContentKind::SdtInsRevStart},
    {w_customXmlInsRangeEnd, ContentKind::SdtInsRevEnd},
    {w_customXmlDelRangeStart, ContentKind::SdtDelRevStart},
    {w_customXmlDelRangeEnd, ContentKind::SdtDelRevEnd}};

}  // namespace

std::unique_ptr<WmlInsDel> ReadInsDel(const xml::Element& element, const lum::Part& part) {
  // value() needs a token that kKinds lists.
  auto container = std::make_unique<WmlInsDel>(Lookup(kKinds, element.GetToken()).value());
  container->change = ReadChangeAttr(element);
  container->contents = ReadContents(element, part);
  return container;
}

std::unique_ptr<WmlSdtRevMark> ReadSdtRevMark(const xml::Element& element) {
  auto mark = std::make_unique<WmlSdtRevMark>(Lookup(kKinds, element.GetToken()).value());
  mark->change = ReadChangeAttr(element);
  return mark;
}

}  // namespace inlet::wml
