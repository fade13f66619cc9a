/*
 * Reads the marks that open and close ranges into items that each carry an optional id. Ends and
 * comment range starts share one reader that takes the kind from a table, while bookmark and
 * permission starts have their own readers for their extra attributes. Nothing here pairs a start
 * with its end.
 */
#include "platform/lum/wml/annotations/range_marks.h"

#include "platform/lum/xml/element.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

// Must list the same tokens that ReadContentItem sends to ReadRangeMark.
constexpr EnumMap<xml::Token, ContentKind> kPlainMarks{
    {w_bookmarkEnd, ContentKind::BookmarkEnd},
    {w_permEnd, ContentKind::PermEnd},
    {w_commentRangeStart, ContentKind::CommentRangeStart},
    {w_commentRangeEnd, ContentKind::CommentRangeEnd}};

constexpr NameMap<EditorGroup> kEditorGroups{{"administrators", EditorGroup::Administrators},
                                             {"contributors", EditorGroup::Contributors},
                                             {"current", EditorGroup::Current},
                                             {"editors", EditorGroup::Editors},
                                             {"everyone", EditorGroup::Everyone},
                                             {"none", EditorGroup::None},
                                             {"owners", EditorGroup::Owners}};

// Either bound may be missing without the other, so each stays optional and no order between them
// is checked.
ColumnSpan ReadColumnSpan(const xml::Element& element) {
  return {element.Int(w_colFirst), element.Int(w_colLast)};
}

}  // namespace

std::unique_ptr<WmlRangeMark> ReadRangeMark(const xml::Element& element) {
  // The call to value() has no fallback, so the element must be one of the tokens in kPlainMarks.
  auto mark = std::make_unique<WmlRangeMark>(Lookup(kPlainMarks, element.GetToken()).value());
  mark->id = element.String(w_id);
  return mark;
}

std::unique_ptr<WmlBookmarkStart> ReadBookmarkStart(const xml::Element& element) {
  auto start = std::make_unique<WmlBookmarkStart>();
  start->id = element.String(w_id);
  start->name = element.String(w_name);
  start->columns = ReadColumnSpan(element);
  return start;
}

std::unique_ptr<WmlPermStart> ReadPermStart(const xml::Element& element) {
  auto start = std::make_unique<WmlPermStart>();
  start->id = element.String(w_id);
  start->editor = element.String(w_ed);
  // The group is kept apart from the single editor read above; both may be set, or neither.
  start->editorGroup = element.Enum(w_edGrp, kEditorGroups);
  start->columns = ReadColumnSpan(element);
  return start;
}

}  // namespace inlet::wml
