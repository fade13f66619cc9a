// The properties of a section (w:sectPr). Lengths are in twips. The enumerations keep the order of
// the schema, since the host is given their values as they are.
#pragma once

#include <memory>
#include <vector>

#include "platform/lum/wml/custom_xml/alternate_choice.h"
#include "platform/lum/wml/properties/border.h"
#include "platform/lum/wml/properties/layout.h"
#include "platform/lum/wml/properties/number_format.h"
#include "platform/os/text.h"

namespace inlet::wml {

// The values run from NextPage = 0 to OddPage = 4. Inserting an enumerator before Continuous would
// change its 2 to 3 for the host.
enum class SectionMark : uint8_t { NextPage, NextColumn, Continuous, EvenPage, OddPage };

struct PageSize {
  std::optional<int32_t> width;
  std::optional<int32_t> height;
  // A number for the paper, not a length.
  std::optional<int32_t> code;
};

struct PageMargins {
  std::optional<int32_t> top;
  std::optional<int32_t> right;
  std::optional<int32_t> bottom;
  std::optional<int32_t> left;
  std::optional<int32_t> header;
  std::optional<int32_t> footer;
  std::optional<int32_t> gutter;
};

struct PaperSource {
  std::optional<int32_t> first;
  std::optional<int32_t> other;
};

enum class DocGridType : uint8_t { Default, Lines, LinesAndChars, SnapToChars };

struct DocGrid {
  std::optional<DocGridType> type;
  std::optional<int32_t> characterSpace;
  std::optional<int32_t> linePitch;
};

struct Column {
  std::optional<int32_t> width;
  std::optional<int32_t> space;
};

// The list holds one entry per w:col and may be empty or differ in size from the count, which
// comes from an attribute.
struct Columns {
  std::optional<int32_t> count;
  std::optional<int32_t> space;
  std::optional<bool> equalWidth;
  std::optional<bool> hasSeparator;
  std::vector<Column> columns;
};

enum class LineNumberRestart : uint8_t { NewPage, NewSection, Continuous };

// No optionals here: the reader fills in these same defaults, so an absent attribute looks like
// one that states the default.
struct LineNumbering {
  LineNumberRestart restart = LineNumberRestart::NewPage;
  int32_t start = 0;
  int32_t countBy = 0;
  int32_t distance = 0;
};

enum class ChapterSeparator : uint8_t { Hyphen, Period, Colon, EmDash, EnDash };

struct PageNumbering {
  std::optional<NumberFormat> format;
  std::optional<int32_t> start;
  std::optional<int32_t> chapterStyle;
  std::optional<ChapterSeparator> chapterSeparator;
};

enum class PageBorderDisplay : uint8_t { AllPages, FirstPage, NotFirstPage };
enum class PageBorderOffset : uint8_t { Page, Text };
enum class PageBorderZOrder : uint8_t { Front, Back };

// A side without a value was not named by the element.
struct PageBorders {
  std::optional<PageBorderDisplay> display;
  std::optional<PageBorderOffset> offsetFrom;
  std::optional<PageBorderZOrder> zOrder;
  std::optional<Border> top;
  std::optional<Border> left;
  std::optional<Border> bottom;
  std::optional<Border> right;
};

enum class NoteRestart : uint8_t { Continuous, EachSection, EachPage };

/// The numbering in w:footnotePr or w:endnotePr.
struct NoteNumbering {
  std::optional<NumberFormat> format;
  std::optional<int32_t> start;
  std::optional<NoteRestart> restart;
};

NoteNumbering ReadNoteNumbering(const xml::Element& element);

// Even is first and therefore 0; it is also the type of a reference that has no usable one.
enum class HeaderFooterType : uint8_t { Even, Default, First };

struct HeaderFooterReference {
  WStr relationshipId;  // empty when absent
  HeaderFooterType type = HeaderFooterType::Even;
  bool isHeader = false;
};

// Absence shows in three ways. Page size, margins, paper source, grid and notes are held by value,
// and a missing element just leaves their fields empty. Columns, line numbering and page numbering
// are optional, so an element without attributes differs from no element. Borders and the
// extension are null when absent; being unique pointers, they also make a section movable but not
// copyable.
struct SectPr {
  /// Whether the element had no child that is read.
  bool isEmpty = true;
  std::optional<SectionMark> type;
  std::optional<TextDirection> textDirection;
  std::optional<bool> rightToLeft;
  std::optional<bool> hasTitlePage;
  std::optional<bool> isFormProtected;
  std::optional<bool> isGutterOnRight;
  PageSize pageSize;
  PageMargins margins;
  PaperSource paperSource;
  DocGrid grid;
  NoteNumbering footnotes;
  NoteNumbering endnotes;
  std::optional<Columns> columns;
  std::optional<LineNumbering> lineNumbering;
  std::optional<PageNumbering> pageNumbering;
  std::unique_ptr<PageBorders> borders;
  std::unique_ptr<WmlAlternateChoice> extension;
  // In document order, headers and footers mixed; isHeader tells them apart.
  std::vector<HeaderFooterReference> headersAndFooters;
};

/// Never null.
std::unique_ptr<SectPr> ReadSectPr(const xml::Element& element);

}  // namespace inlet::wml
