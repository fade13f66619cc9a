// The properties of a section: its pages, columns, headers and numbering. Lengths are in twips.
#pragma once

#include "platform/host/properties/records.h"
#include "values/property_bag.h"

namespace inlet {

struct INTxHostRange;

/// Null when the section has no such header or footer of its own. The host keeps the story alive.
struct HeaderFooterRecord {
  INTxHostRange* story = nullptr;
};

struct ColumnsRecord {
  static constexpr int kCapacity = 44;

  uint8_t count = 1;
  uint8_t equalWidth = 1;
  uint16_t widths[kCapacity + 1] = {};  // only of unequal columns
  uint16_t spaces[kCapacity] = {};      // after each column; equal columns share the first
  int32_t hasSeparator = 0;
  int32_t one = 1;
  int32_t gutterOnRight = 0;
};
static_assert(sizeof(ColumnsRecord) == 192);

#pragma pack(push, 1)
struct LineNumberingRecord {
  uint8_t restart = 0;  // on each page, in each section, never
  uint16_t start = 0;
  uint16_t countBy = 0;
  uint16_t distance = 0;
  uint8_t isCustom = 0;
};
static_assert(sizeof(LineNumberingRecord) == 8);
#pragma pack(pop)

namespace section {

enum class Start { Continuous = 0, NextColumn = 1, NextPage = 2, EvenPage = 3, OddPage = 4 };
enum class TextDirection { LrTb = 0, Custom = 3, BtLr = 5, LrTbV = 8, Vertical = 9, TbRl = 13 };
enum class MultiplePages { None, MirrorMargins, TwoPagesPerSheet, BookFold, ReverseBookFold };
enum class Grid { None = 0, Lines = 1, LinesAndChars = 3, SnapToChars = 7 };

inline constexpr Property<Start> kStart{0xE0000008, "start", Start::NextPage};
inline constexpr Property<TextDirection> kTextDirection{0xE0000009, "textDirection"};
inline constexpr Property<Flag> kRightToLeft{0xE0000032, "rightToLeft"};
inline constexpr Property<Flag> kUnprotected{0xE000004B, "unprotected"};
inline constexpr Property<ColumnsRecord> kColumns{0x00000015, "columns"};
inline constexpr Property<LineNumberingRecord> kLineNumbering{0x00000050, "lineNumbering"};

inline constexpr Property<int32_t> kPageWidth{0xE000000B, "pageWidth", 12240};
inline constexpr Property<int32_t> kPageHeight{0xE000000C, "pageHeight", 15840};
inline constexpr Property<int32_t> kPaperCode{0xE0000034, "paperCode"};
inline constexpr Property<int32_t> kFirstPageTray{0xE0000042, "firstPageTray"};
inline constexpr Property<int32_t> kOtherPagesTray{0xE0000043, "otherPagesTray"};

// A negative top or bottom margin does not give way to a tall header or footer.
inline constexpr Property<int32_t> kTopMargin{0xE000000D, "topMargin", 1440};
inline constexpr Property<int32_t> kBottomMargin{0xE000000E, "bottomMargin", 1440};
inline constexpr Property<int32_t> kLeftMargin{0xE000000F, "leftMargin", 1800};
inline constexpr Property<int32_t> kRightMargin{0xE0000010, "rightMargin", 1800};
inline constexpr Property<int32_t> kGutter{0xE0000011, "gutter"};

inline constexpr Property<Flag> kTitlePage{0xE0000012, "titlePage"};
inline constexpr Property<int32_t> kHeaderDistance{0xE0000013, "headerDistance", 720};
inline constexpr Property<int32_t> kFooterDistance{0xE0000014, "footerDistance", 720};
inline constexpr Property<HeaderFooterRecord> kFirstHeader{0x00000016, "firstHeader"};
inline constexpr Property<HeaderFooterRecord> kFirstFooter{0x00000017, "firstFooter"};
inline constexpr Property<HeaderFooterRecord> kEvenHeader{0x00000018, "evenHeader"};
inline constexpr Property<HeaderFooterRecord> kEvenFooter{0x00000019, "evenFooter"};
inline constexpr Property<HeaderFooterRecord> kHeader{0x0000001A, "header"};
inline constexpr Property<HeaderFooterRecord> kFooter{0x0000001B, "footer"};

inline constexpr Property<Grid> kGrid{0xE000001E, "grid"};
inline constexpr Property<int32_t> kCharacterPitch{0xE000001F, "characterPitch"};
inline constexpr Property<int32_t> kLinePitch{0xE0000020, "linePitch"};

// A format, a restart rule, a separator and the choices for the page border are each the value's
// place in the list that the file format's schema gives.
inline constexpr Property<int32_t> kFootnoteFormat{0xE0000022, "footnoteFormat"};
inline constexpr Property<int32_t> kFootnoteStart{0xE0000023, "footnoteStart", 1};
inline constexpr Property<int32_t> kFootnoteRestart{0xE0000024, "footnoteRestart"};
inline constexpr Property<int32_t> kEndnoteFormat{0xE0000026, "endnoteFormat", 2};
inline constexpr Property<int32_t> kEndnoteStart{0xE0000027, "endnoteStart", 1};
inline constexpr Property<int32_t> kEndnoteRestart{0xE0000028, "endnoteRestart"};

inline constexpr Property<int32_t> kPageNumberFormat{0xE0000029, "pageNumberFormat"};
inline constexpr Property<int32_t> kPageNumberStart{0xE000002C, "pageNumberStart"};
inline constexpr Property<Flag> kContinuePageNumbers{0xE000002D, "continuePageNumbers", true};
inline constexpr Property<Flag> kChapterNumbers{0xE000002F, "chapterNumbers"};
inline constexpr Property<int32_t> kChapterStyle{0xE0000030, "chapterStyle"};
inline constexpr Property<int32_t> kChapterSeparator{0xE0000031, "chapterSeparator"};

inline constexpr Property<BorderRecord> kLeftBorder{0x00000044, "leftBorder"};
inline constexpr Property<BorderRecord> kRightBorder{0x00000045, "rightBorder"};
inline constexpr Property<BorderRecord> kTopBorder{0x00000046, "topBorder"};
inline constexpr Property<BorderRecord> kBottomBorder{0x00000047, "bottomBorder"};
inline constexpr Property<int32_t> kBorderOffsetFrom{0xE0000048, "borderOffsetFrom"};
inline constexpr Property<int32_t> kBorderZOrder{0xE0000049, "borderZOrder"};
inline constexpr Property<int32_t> kBorderDisplay{0xE000004A, "borderDisplay"};

// Settings of the whole document, which every section repeats.
inline constexpr Property<Flag> kEndnotesAtDocumentEnd{0xE0000025, "endnotesAtDocumentEnd", true};
inline constexpr Property<Flag> kEvenAndOddHeaders{0xE0000033, "evenAndOddHeaders"};
inline constexpr Property<MultiplePages> kMultiplePages{0xE0000037, "multiplePages"};

// What the product keeps about a section in its custom data.
inline constexpr Property<int32_t> kCustom0{0xE0000038, "custom0"};
inline constexpr Property<int32_t> kCustom1{0xE0000039, "custom1"};
inline constexpr Property<int32_t> kCustom2{0xE000003A, "custom2"};
inline constexpr Property<int32_t> kCustom3{0xE000003B, "custom3"};
inline constexpr Property<int32_t> kCustom4{0xE000003C, "custom4"};
inline constexpr Property<int32_t> kCustom5{0xE000003D, "custom5"};
inline constexpr Property<int32_t> kCustom6{0xE000003E, "custom6"};
inline constexpr Property<int32_t> kCustom7{0xE000003F, "custom7"};
inline constexpr Property<int32_t> kCustom8{0xE0000040, "custom8"};
inline constexpr Property<int32_t> kCustom9{0xE0000041, "custom9"};
inline constexpr Property<WStr> kCustomText{0xF000004E, "customText"};

inline constexpr std::array kHeadersAndFooters{kEvenHeader, kHeader, kFirstHeader,
                                               kEvenFooter, kFooter, kFirstFooter};
inline constexpr std::array kCustomNumbers{kCustom0, kCustom1, kCustom2, kCustom3, kCustom4,
                                           kCustom5, kCustom6, kCustom7, kCustom8, kCustom9};

using Properties =
    PropertySet<kStart, kTextDirection, kRightToLeft, kUnprotected, kColumns, kLineNumbering,
                kPageWidth, kPageHeight, kPaperCode, kFirstPageTray, kOtherPagesTray, kTopMargin,
                kBottomMargin, kLeftMargin, kRightMargin, kGutter, kTitlePage, kHeaderDistance,
                kFooterDistance, kFirstHeader, kFirstFooter, kEvenHeader, kEvenFooter, kHeader,
                kFooter, kGrid, kCharacterPitch, kLinePitch, kFootnoteFormat, kFootnoteStart,
                kFootnoteRestart, kEndnoteFormat, kEndnoteStart, kEndnoteRestart, kPageNumberFormat,
                kPageNumberStart, kContinuePageNumbers, kChapterNumbers, kChapterStyle,
                kChapterSeparator, kLeftBorder, kRightBorder, kTopBorder, kBottomBorder,
                kBorderOffsetFrom, kBorderZOrder, kBorderDisplay, kCustom0, kCustom1, kCustom2,
                kCustom3, kCustom4, kCustom5, kCustom6, kCustom7, kCustom8, kCustom9, kCustomText,
                kEndnotesAtDocumentEnd, kEvenAndOddHeaders, kMultiplePages>;

}  // namespace section

const NPropertyBagTemplate& GetDefaultSectionTemplate();

}  // namespace inlet
