/*
 * Reads a section's properties into a SectPr. ReadSectPr passes each child to ReadProperty, which
 * picks the reader for its token, stores the result in the matching member and reports whether the
 * element was known. That answer alone decides isEmpty. The readers for single elements mostly
 * return values and leave absent attributes empty, while the name tables translate the enumerated
 * ones. ReadNoteNumbering is also open to other files through the header.
 */
#include "platform/lum/wml/section/sect_pr.h"

#include "platform/lum/xml/element.h"
#include "platform/os/ensure.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

constexpr NameMap<SectionMark> kSectionMarks{{"nextPage", SectionMark::NextPage},
                                             {"nextColumn", SectionMark::NextColumn},
                                             {"continuous", SectionMark::Continuous},
                                             {"evenPage", SectionMark::EvenPage},
                                             {"oddPage", SectionMark::OddPage}};
constexpr NameMap<DocGridType> kGridTypes{{"default", DocGridType::Default},
                                          {"lines", DocGridType::Lines},
                                          {"linesAndChars", DocGridType::LinesAndChars},
                                          {"snapToChars", DocGridType::SnapToChars}};
constexpr NameMap<LineNumberRestart> kLineRestarts{{"newPage", LineNumberRestart::NewPage},
                                                   {"newSection", LineNumberRestart::NewSection},
                                                   {"continuous", LineNumberRestart::Continuous}};
constexpr NameMap<ChapterSeparator> kChapterSeparators{{"hyphen", ChapterSeparator::Hyphen},
                                                       {"period", ChapterSeparator::Period},
                                                       {"colon", ChapterSeparator::Colon},
                                                       {"emDash", ChapterSeparator::EmDash},
                                                       {"enDash", ChapterSeparator::EnDash}};
constexpr NameMap<PageBorderDisplay> kBorderDisplays{
    {"allPages", PageBorderDisplay::AllPages},
    {"firstPage", PageBorderDisplay::FirstPage},
    {"notFirstPage", PageBorderDisplay::NotFirstPage}};
constexpr NameMap<PageBorderOffset> kBorderOffsets{{"page", PageBorderOffset::Page},
                                                   {"text", PageBorderOffset::Text}};
constexpr NameMap<PageBorderZOrder> kBorderZOrders{{"front", PageBorderZOrder::Front},
                                                   {"back", PageBorderZOrder::Back}};
constexpr NameMap<NoteRestart> kNoteRestarts{{"continuous", NoteRestart::Continuous},
                                             {"eachSect", NoteRestart::EachSection},
                                             {"eachPage", NoteRestart::EachPage}};
constexpr NameMap<HeaderFooterType> kHeaderFooterTypes{{"even", HeaderFooterType::Even},
                                                       {"default", HeaderFooterType::Default},
                                                       {"first", HeaderFooterType::First}};

// The code is a plain number and not a length, so it is read with Int where the two sides use
// Twips.
PageSize ReadPageSize(const xml::Element& element) {
  return {.width = element.Twips(w_w), .height = element.Twips(w_h), .code = element.Int(w_code)};
}

PageMargins ReadMargins(const xml::Element& element) {
  return {.top = element.Twips(w_top),
          .right = element.Twips(w_right),
          .bottom = element.Twips(w_bottom),
          .left = element.Twips(w_left),
          .header = element.Twips(w_header),
          .footer = element.Twips(w_footer),
          .gutter = element.Twips(w_gutter)};
}

// Both spacings are read as plain integers, without the unit handling of Twips.
DocGrid ReadDocGrid(const xml::Element& element) {
  return {.type = element.Enum(w_type, kGridTypes),
          .characterSpace = element.Int(w_charSpace),
          .linePitch = element.Int(w_linePitch)};
}

// The w:num count and the list of w:col children are read independently and not compared:
// w:num="2" with three w:col children gives a count of 2 and three columns. Code that walks the
// columns must go by the size of the list.
Columns ReadColumns(const xml::Element& element) {
  Columns result;
  result.count = element.Int(w_num);
  result.space = element.Twips(w_space);
  result.equalWidth = element.Bool(w_equalWidth);
  result.hasSeparator = element.Bool(w_sep);
  for (const xml::Element& child : element) {
    if (child.GetToken() != w_col) continue;
    result.columns.push_back({child.Twips(w_w), child.Twips(w_space)});
  }
  return result;
}

// Absent attributes get fixed values here, so a bare w:lnNumType yields NewPage, 0, 0 and 0.
// Whether the section has line numbering at all shows in the optional that holds this result, not
// in its fields.
LineNumbering ReadLineNumbering(const xml::Element& element) {
  return {.restart = element.Enum(w_restart, kLineRestarts).value_or(LineNumberRestart::NewPage),
          .start = element.Int(w_start).value_or(0),
          .countBy = element.Int(w_countBy).value_or(0),
          .distance = element.Twips(w_distance).value_or(0)};
}

// Unlike line numbering, absent attributes stay empty, so a start of 0 can be told from no start.
// The format is in w:fmt here but in w:val for notes, hence the attribute argument of
// ReadNumberFormat.
PageNumbering ReadPageNumbering(const xml::Element& element) {
  return {.format = ReadNumberFormat(element, w_fmt),
          .start = element.Int(w_start),
          .chapterStyle = element.Int(w_chapStyle),
          .chapterSeparator = element.Enum(w_chapSep, kChapterSeparators)};
}

// Writes into borders that the caller owns. The three attributes are overwritten on each call,
// even with nothing, but a side changes only when the element names it.
void ReadPageBorders(const xml::Element& element, PageBorders& borders) {
  borders.display = element.Enum(w_display, kBorderDisplays);
  borders.offsetFrom = element.Enum(w_offsetFrom, kBorderOffsets);
  borders.zOrder = element.Enum(w_zOrder, kBorderZOrders);
  for (const xml::Element& side : element) {
    switch (side.GetToken()) {
      case w_top: borders.top = ReadBorder(side); break;
      case w_left: borders.left = ReadBorder(side); break;
      case w_bottom: borders.bottom = ReadBorder(side); break;
      case w_right: borders.right = ReadBorder(side); break;
      default: break;
    }
  }
}

// A reference without a type that the table knows counts as Even. One without r:id is still
// returned, with an empty id, so users of the list must expect that.
HeaderFooterReference ReadReference(const xml::Element& element) {
  return {.relationshipId = element.String(r_id).value_or(WStr()),
          .type = element.Enum(w_type, kHeaderFooterTypes).value_or(HeaderFooterType::Even),
          .isHeader = element.GetToken() == w_headerReference};
}

/// False for an element that is not read.
bool ReadProperty(const xml::Element& child, SectPr& section) {
  switch (child.GetToken()) {
    case w_headerReference:
    // References add up in document order, and duplicates of a type are kept. Most other
    // properties are plain assignments, where a repeated element replaces the earlier one.
    case w_footerReference: section.headersAndFooters.push_back(ReadReference(child)); break;
    case w_footnotePr: section.footnotes = ReadNoteNumbering(child); break;
    case w_endnotePr: section.endnotes = ReadNoteNumbering(child); break;
    case w_type: section.type = child.Enum(w_val, kSectionMarks); break;
    case w_pgSz: section.pageSize = ReadPageSize(child); break;
    case w_pgMar: section.margins = ReadMargins(child); break;
    case w_paperSrc: section.paperSource = {child.Int(w_first), child.Int(w_other)}; break;
    // The borders pointer starts out null, so Ensure has to provide the object that
    // ReadPageBorders fills.
    case w_pgBorders: ReadPageBorders(child, Ensure(section.borders)); break;
    case w_lnNumType: section.lineNumbering = ReadLineNumbering(child); break;
    case w_pgNumType: section.pageNumbering = ReadPageNumbering(child); break;
    case w_cols: section.columns = ReadColumns(child); break;
    case w_formProt: section.isFormProtected = child.OnOff(); break;
    case w_titlePg: section.hasTitlePage = child.OnOff(); break;
    case w_textDirection: section.textDirection = ReadTextDirection(child); break;
    case w_bidi: section.rightToLeft = child.OnOff(); break;
    case w_rtlGutter: section.isGutterOnRight = child.OnOff(); break;
    case w_docGrid: section.grid = ReadDocGrid(child); break;
    // Counts as read, so a section with nothing but alternate content is not empty.
    case mc_AlternateContent: section.extension = ReadAlternateChoice(child); break;
    // Returning true here would make unread elements clear isEmpty.
    default: return false;
  }
  return true;
}

}  // namespace

// Children other than these three, such as w:pos, are ignored. An element without any of them
// gives a result whose fields are all empty.
NoteNumbering ReadNoteNumbering(const xml::Element& element) {
  NoteNumbering numbering;
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case w_numFmt: numbering.format = ReadNumberFormat(child, w_val); break;
      case w_numStart: numbering.start = child.Int(w_val); break;
      case w_numRestart: numbering.restart = child.Enum(w_val, kNoteRestarts); break;
      default: break;
    }
  }
  return numbering;
}

std::unique_ptr<SectPr> ReadSectPr(const xml::Element& element) {
  auto section = std::make_unique<SectPr>();
  for (const xml::Element& child : element) {
    // A known element clears the flag even when its value could not be used. A section with only
    // w:pgSz is not empty; one with only w:printerSettings still is.
    if (ReadProperty(child, *section)) section->isEmpty = false;
  }
  return section;
}

}  // namespace inlet::wml
