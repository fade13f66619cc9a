/*
 * Decides which branch of an mc:AlternateContent is read. The prefixes in the Requires attribute
 * of a choice are resolved to URIs through the part, brought to their Transitional form and looked
 * up in a sorted table. The first choice whose prefixes all pass is taken, and the fallback serves
 * when none does.
 */
#include "platform/lum/xml/alternate_content.h"

#include <algorithm>

#include "platform/lum/package/part.h"

namespace inlet::xml {
namespace {

// An entry here makes a choice in that namespace win over its fallback, so add one only when the
// readers can handle its markup. Entries stand in byte order, in which digits come before letters
// and capitals before small letters: 2003/04/emma precedes 2003/InkML because '0' is less than
// 'I'.
constexpr std::string_view kUnderstoodNamespaces[] = {
    "http://schemas.microsoft.com/ink/2010/main",
    "http://schemas.microsoft.com/office/2006/activeX",
    "http://schemas.microsoft.com/office/drawing/2007/8/2/chart",
    "http://schemas.microsoft.com/office/drawing/2008/diagram",
    "http://schemas.microsoft.com/office/drawing/2010/main",
    "http://schemas.microsoft.com/office/drawing/2010/slicer",
    "http://schemas.microsoft.com/office/drawing/2012/chart",
    "http://schemas.microsoft.com/office/drawing/2012/chartStyle",
    "http://schemas.microsoft.com/office/excel/2006/main",
    "http://schemas.microsoft.com/office/excel/2010/spreadsheetDrawing",
    "http://schemas.microsoft.com/office/powerpoint/2010/main",
    "http://schemas.microsoft.com/office/powerpoint/2012/main",
    "http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac",
    "http://schemas.microsoft.com/office/spreadsheetml/2009/9/main",
    "http://schemas.microsoft.com/office/spreadsheetml/2010/11/ac",
    "http://schemas.microsoft.com/office/spreadsheetml/2010/11/main",
    "http://schemas.microsoft.com/office/thememl/2012/main",
    "http://schemas.microsoft.com/office/word/2006/wordml",
    "http://schemas.microsoft.com/office/word/2010/wordml",
    "http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas",
    "http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing",
    "http://schemas.microsoft.com/office/word/2010/wordprocessingGroup",
    "http://schemas.microsoft.com/office/word/2010/wordprocessingInk",
    "http://schemas.microsoft.com/office/word/2010/wordprocessingShape",
    "http://schemas.microsoft.com/office/word/2012/wordml",
    "http://schemas.openxmlformats.org/drawingml/2006/chart",
    "http://schemas.openxmlformats.org/drawingml/2006/chartDrawing",
    "http://schemas.openxmlformats.org/drawingml/2006/compatibility",
    "http://schemas.openxmlformats.org/drawingml/2006/diagram",
    "http://schemas.openxmlformats.org/drawingml/2006/lockedCanvas",
    "http://schemas.openxmlformats.org/drawingml/2006/main",
    "http://schemas.openxmlformats.org/drawingml/2006/picture",
    "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing",
    "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing",
    "http://schemas.openxmlformats.org/markup-compatibility/2006",
    "http://schemas.openxmlformats.org/officeDocument/2006/customXml",
    "http://schemas.openxmlformats.org/officeDocument/2006/math",
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
    "http://schemas.openxmlformats.org/package/2006/digital-signature",
    "http://schemas.openxmlformats.org/presentationml/2006/main",
    "http://schemas.openxmlformats.org/schemaLibrary/2006/main",
    "http://schemas.openxmlformats.org/spreadsheetml/2006/main",
    "http://schemas.openxmlformats.org/wordprocessingml/2006/main",
    "http://www.w3.org/1998/Math/MathML",
    "http://www.w3.org/2001/XMLSchema-instance",
    "http://www.w3.org/2003/04/emma",
    "http://www.w3.org/2003/InkML",
    "urn:schemas-microsoft-com:office:office",
    "urn:schemas-microsoft-com:office:word",
    "urn:schemas-microsoft-com:vml",
};
// The binary search relies on this order; an entry out of place stops the build instead of being
// missed at run time.
static_assert(std::ranges::is_sorted(kUnderstoodNamespaces));

}  // namespace

bool IsUnderstoodNamespace(std::string_view uri) {
  // Converting first lets the table hold one spelling for each namespace. The comparison after
  // that is exact, including case.
  return std::ranges::binary_search(kUnderstoodNamespaces, ToTransitionalUri(uri));
}

// The result is the branch element itself, not its content, and points into the given tree, so it
// lives no longer than that tree does.
const Element* ChooseAlternative(const Element& alternateContent, const lum::Part& part) {
  // Requires holds prefixes, while the table holds URIs, so each prefix must be resolved through
  // the part first.
  const auto isUnderstood = [&](std::string_view prefix) {
    return IsUnderstoodNamespace(part.GetNameSpaceUri(prefix));
  };
  for (const Element& branch : alternateContent) {
    // One prefix that fails rejects the whole choice: for "wps wpg" the test runs on "wps" and
    // then, if that passes, on "wpg". A missing or empty Requires names no prefix and is rejected
    // too.
    if (branch.GetToken() == Token::mc_Choice &&
        MeetsRequirement(branch.Value(Token::at_Requires).value_or(""), isUnderstood)) {
      return &branch;
    }
  }
  // Null when there is no fallback either; ForEachChosenChild then visits nothing in place of the
  // element.
  return alternateContent.Child(Token::mc_Fallback);
}

}  // namespace inlet::xml
