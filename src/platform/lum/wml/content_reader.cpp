/*
 * Turns XML elements into content items by a switch on the token, which the readers of paragraphs,
 * controls and other containers call again for their children. Each call appends to a list that
 * the caller owns, so document order is kept at every level. Wrappers without a model of their own
 * add their children straight to that list, and unknown elements add nothing.
 */
#include "platform/lum/wml/content_reader.h"

#include "platform/lum/package/part.h"
#include "platform/lum/wml/annotations/range_marks.h"
#include "platform/lum/wml/controls/content_control.h"
#include "platform/lum/wml/drawing/drawing_items.h"
#include "platform/lum/wml/fields/field.h"
#include "platform/lum/wml/math/equation.h"
#include "platform/lum/wml/paragraph.h"
#include "platform/lum/wml/revisions/ins_del.h"
#include "platform/lum/wml/run.h"
#include "platform/lum/wml/run_reader.h"
#include "platform/lum/wml/table/table.h"
#include "platform/lum/xml/alternate_content.h"
#include "platform/lum/xml/element.h"
#include "platform/lum/xml/markup_cache.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

std::unique_ptr<WmlParagraph> ReadParagraph(const xml::Element& element, const lum::Part& part) {
  auto paragraph = std::make_unique<WmlParagraph>();
  // The count only sizes the list. A smart tag can add several items and an unknown child none, so
  // the final size may differ either way.
  paragraph->contents.reserve(CountItemChildren(element, w_pPr));
  for (const xml::Element& child : element) {
    // Properties are taken out here because ReadContentItem has no case for w_pPr and would drop
    // them.
    if (child.GetToken() == w_pPr) {
      // The read goes through the part's markup cache, with ReadParagraphPr as the function that
      // parses the element.
      paragraph->properties = part.GetMarkupCache().Read(child, ReadParagraphPr);
    } else {
      ReadContentItem(child, part, paragraph->contents);
    }
  }
  return paragraph;
}

std::unique_ptr<WmlAltChunk> ReadAltChunk(const xml::Element& element) {
  auto chunk = std::make_unique<WmlAltChunk>();
  chunk->relationshipId = element.String(r_id);
  return chunk;
}

}  // namespace

// The nesting is not checked: a row directly in a paragraph is still appended, and the importer of
// the container must cope with it.
void ReadContentItem(const xml::Element& element, const lum::Part& part, WmlContents& contents) {
  switch (element.GetToken()) {
    case w_p: contents.push_back(ReadParagraph(element, part)); break;
    case w_r: contents.push_back(ReadRun(element, part)); break;
    case w_tbl: contents.push_back(ReadTable(element, part)); break;
    case w_tr: contents.push_back(ReadTableRow(element, part)); break;
    case w_tc: contents.push_back(ReadTableCell(element, part)); break;
    case w_altChunk: contents.push_back(ReadAltChunk(element)); break;
    case w_fldSimple: contents.push_back(ReadSimpleField(element, part)); break;
    case w_hyperlink: contents.push_back(ReadHyperlink(element, part)); break;
    case w_bookmarkStart: contents.push_back(ReadBookmarkStart(element)); break;
    case w_permStart: contents.push_back(ReadPermStart(element)); break;
    // A token added to this group also needs an entry in kPlainMarks, or ReadRangeMark has no kind
    // to give the item.
    case w_bookmarkEnd:
    case w_permEnd:
    case w_commentRangeStart:
    case w_commentRangeEnd: contents.push_back(ReadRangeMark(element)); break;
    case w_sdt: contents.push_back(ReadContentControl(element, part)); break;
    case w_customXml: contents.push_back(ReadCustomXmlElement(element, part)); break;
    case w_ins:
    case w_del:
    case w_moveTo:
    case w_moveFrom: contents.push_back(ReadInsDel(element, part)); break;
    case w_customXmlInsRangeStart:
    case w_customXmlInsRangeEnd:
    case w_customXmlDelRangeStart:
    case w_customXmlDelRangeEnd: contents.push_back(ReadSdtRevMark(element)); break;
    case m_oMath:
    case m_oMathPara: contents.push_back(ReadEquation(element)); break;
    case w_drawing: contents.push_back(std::make_unique<ParagraphDrawing>(element, part)); break;
    case mc_AlternateContent:
      // When no alternative is chosen, nothing is appended.
      if (const xml::Element* chosen = xml::ChooseAlternative(element, part)) {
        for (const xml::Element& child : *chosen) ReadContentItem(child, part, contents);
      }
      break;
    // These wrappers leave no trace: a w_smartTag around two runs appends two Run items to the
    // list of its parent.
    case w_smartTag:
    case w_dir:
    case w_bdo:
      for (const xml::Element& child : element) ReadContentItem(child, part, contents);
      break;
    default: break;
  }
}

size_t CountItemChildren(const xml::Element& parent, xml::Token properties) {
  size_t count = 0;
  // The comparison adds 1 or 0. A paragraph with w_pPr, two runs and a w_bookmarkEnd gives 3.
  for (const xml::Element& child : parent) count += child.GetToken() != properties;
  return count;
}

// Reserves nothing and skips no properties by name; a properties child simply falls to the default
// case of ReadContentItem.
WmlContents ReadContents(const xml::Element& parent, const lum::Part& part) {
  WmlContents contents;
  for (const xml::Element& child : parent) ReadContentItem(child, part, contents);
  return contents;
}

}  // namespace inlet::wml
