// The settings that make the host lay a document out as some older word processor did.
#pragma once

#include "values/property.h"

namespace inlet::compat {

// The ids follow no order (0x74, 0x85 and 0x34 come first), so the id of a new flag has to be
// checked against the whole list. A flag belongs to the set only once it is also named in
// `Properties` below.
inline constexpr Property<Flag> kUseSingleBorderforContiguousCells{
    0xE0020074, "useSingleBorderforContiguousCells"};
inline constexpr Property<Flag> kWpJustification{0xE0020085, "wpJustification"};
// When on, a hanging indent no longer acts as a tab stop of its own.
inline constexpr Property<Flag> kNoTabHangInd{0xE0020034, "noTabHangInd"};
inline constexpr Property<Flag> kNoLeading{0xE002007B, "noLeading"};
// Concerns the extra room below the baseline that underlined East Asian text otherwise gets.
inline constexpr Property<Flag> kNoSpaceForUL{0xE0020063, "noSpaceForUL"};
inline constexpr Property<Flag> kNoColumnBalance{0xE0020005, "noColumnBalance"};
// Reads the opposite way to the WordprocessingML element `balanceSingleByteDoubleByteWidth`: the
// element on means this flag off.
inline constexpr Property<Flag> kDoNotBalanceByteWidths{0xE0020008, "doNotBalanceByteWidths"};
inline constexpr Property<Flag> kNoExtraLineSpacing{0xE0020082, "noExtraLineSpacing"};
// The reverse of the element `doNotLeaveBackslashAlone`, and on by default: a document that sets
// the element needs an explicit false here.
inline constexpr Property<Flag> kLeaveBackslashAlone{0xE002006F, "leaveBackslashAlone", true};
// The reverse of the element `ulTrailSpace`. On by default, so trailing spaces get no underline
// until a false is written.
inline constexpr Property<Flag> kNoUlTrailSpace{0xE0020009, "noUlTrailSpace", true};
// The reverse of the element `doNotExpandShiftReturn`. It decides whether a justified line that
// ends in a manual line break is stretched to the full width.
inline constexpr Property<Flag> kExpandShiftReturn{0xE0020007, "expandShiftReturn"};
inline constexpr Property<Flag> kSpacingInWholePoints{0xE0020079, "spacingInWholePoints"};
inline constexpr Property<Flag> kLineWrapLikeWord6{0xE0020080, "lineWrapLikeWord6"};
inline constexpr Property<Flag> kPrintBodyTextBeforeHeader{0xE002007A, "printBodyTextBeforeHeader"};
inline constexpr Property<Flag> kPrintColBlack{0xE0020071, "printColBlack"};
inline constexpr Property<Flag> kWpSpaceWidth{0xE0020084, "wpSpaceWidth"};
inline constexpr Property<Flag> kShowBreaksInFrames{0xE0020076, "showBreaksInFrames"};
// Lets the size weigh more when a missing font is replaced by another.
inline constexpr Property<Flag> kSubFontBySize{0xE002007F, "subFontBySize"};
// Concerns the last line of a page, while the three flags after it concern the first. They differ
// in which kind of line spacing they set aside, so one cannot stand in for another.
inline constexpr Property<Flag> kSuppressBottomSpacing{0xE0020083, "suppressBottomSpacing"};
inline constexpr Property<Flag> kSuppressTopSpacing{0xE0020073, "suppressTopSpacing"};
inline constexpr Property<Flag> kSuppressSpacingAtTopOfPage{0xE0020078,
                                                            "suppressSpacingAtTopOfPage"};
inline constexpr Property<Flag> kSuppressTopSpacingWP{0xE002007D, "suppressTopSpacingWP"};
// Drops a paragraph's space before when it follows a hard page or column break, not at every page
// top.
inline constexpr Property<Flag> kSuppressSpBfAfterPgBrk{0xE0020062, "suppressSpBfAfterPgBrk"};
inline constexpr Property<Flag> kSwapBordersFacingPages{0xE0020077, "swapBordersFacingPages"};
// Concerns quotation marks in mail merge data that are escaped by a backslash, not layout.
inline constexpr Property<Flag> kConvMailMergeEsc{0xE0020072, "convMailMergeEsc"};
inline constexpr Property<Flag> kTruncateFontHeightsLikeWP6{0xE002007E,
                                                            "truncateFontHeightsLikeWP6"};
inline constexpr Property<Flag> kMwSmallCaps{0xE002007C, "mwSmallCaps"};
inline constexpr Property<Flag> kUsePrinterMetrics{0xE0020086, "usePrinterMetrics"};
// A double negative: on means that paragraph borders next to a frame stay visible.
inline constexpr Property<Flag> kDoNotSuppressParagraphBorders{0xE0020081,
                                                               "doNotSuppressParagraphBorders"};
inline constexpr Property<Flag> kWrapTrailSpaces{0xE0020004, "wrapTrailSpaces"};
inline constexpr Property<Flag> kFootnoteLayoutLikeWW8{0xE0020087, "footnoteLayoutLikeWW8"};
inline constexpr Property<Flag> kShapeLayoutLikeWW8{0xE0020036, "shapeLayoutLikeWW8"};
inline constexpr Property<Flag> kAlignTablesRowByRow{0xE0020030, "alignTablesRowByRow"};
// Matters for a paragraph whose last tab stop is not left-aligned.
inline constexpr Property<Flag> kForgetLastTabAlignment{0xE0020088, "forgetLastTabAlignment"};
// The reverse of the element `adjustLineHeightInTable`: on means that the pitch of the document
// grid is not added to lines in table cells.
inline constexpr Property<Flag> kDoNotAdjustLineHeightInTable{0xE0020003,
                                                              "doNotAdjustLineHeightInTable"};
inline constexpr Property<Flag> kAutoSpaceLikeWord95{0xE0020089, "autoSpaceLikeWord95"};
// When on, raised or lowered text does not make its line taller.
inline constexpr Property<Flag> kNoSpaceRaiseLower{0xE0020070, "noSpaceRaiseLower"};
// On means fixed amounts for automatic paragraph spacing, instead of the way HTML collapses the
// space between neighbours.
inline constexpr Property<Flag> kDoNotUseHTMLParagraphAutoSpacing{
    0xE0020006, "doNotUseHTMLParagraphAutoSpacing"};
inline constexpr Property<Flag> kLayoutRawTableWidth{0xE002008A, "layoutRawTableWidth"};
inline constexpr Property<Flag> kLayoutTableRowsApart{0xE002008B, "layoutTableRowsApart"};
inline constexpr Property<Flag> kUseWord97LineBreakRules{0xE0020035, "useWord97LineBreakRules"};
inline constexpr Property<Flag> kDoNotBreakWrappedTables{0xE002000B, "doNotBreakWrappedTables"};
inline constexpr Property<Flag> kDoNotSnapToGridInCell{0xE002008C, "doNotSnapToGridInCell"};
// Affects how a field is selected while editing, not how the page is laid out.
inline constexpr Property<Flag> kSelectFldWithFirstOrLastChar{0xE002008D,
                                                              "selectFldWithFirstOrLastChar"};
// Despite the general name, this is about the older line breaking rules for Ethiopic and Amharic
// text.
inline constexpr Property<Flag> kApplyBreakingRules{0xE002008E, "applyBreakingRules"};
// Concerns punctuation that hangs past the end of a line when a character grid is in use.
inline constexpr Property<Flag> kDoNotWrapTextWithPunct{0xE002000A, "doNotWrapTextWithPunct"};
inline constexpr Property<Flag> kDoNotUseEastAsianBreakRules{0xE0020037,
                                                             "doNotUseEastAsianBreakRules"};
inline constexpr Property<Flag> kUseWord2002TableStyleRules{0xE002008F,
                                                            "useWord2002TableStyleRules"};
inline constexpr Property<Flag> kGrowAutofit{0xE0020041, "growAutofit"};
inline constexpr Property<Flag> kUseFELayout{0xE0020045, "useFELayout"};
// On keeps new list items in their present style instead of moving them to the List Paragraph
// style.
inline constexpr Property<Flag> kUseNormalStyleForList{0xE0020064, "useNormalStyleForList"};
// On by default, so the tab after a list number ignores the hanging indent unless a false is
// written.
inline constexpr Property<Flag> kDoNotUseIndentAsNumberingTabStop{
    0xE0020061, "doNotUseIndentAsNumberingTabStop", true};
inline constexpr Property<Flag> kUseAltKinsokuLineBreakRules{0xE002005E,
                                                             "useAltKinsokuLineBreakRules"};
// Lets the rule that drops space between paragraphs of the same style work inside table cells too.
inline constexpr Property<Flag> kAllowSpaceOfSameStyleInTable{0xE0020065,
                                                              "allowSpaceOfSameStyleInTable"};
// Another double negative: on means that floating objects count when a paragraph's indent is
// worked out.
inline constexpr Property<Flag> kDoNotSuppressIndentation{0xE0020066, "doNotSuppressIndentation"};
inline constexpr Property<Flag> kDoNotAutofitConstrainedTables{0xE0020067,
                                                               "doNotAutofitConstrainedTables"};
inline constexpr Property<Flag> kAutofitToFirstFixedWidthCell{0xE0020068,
                                                              "autofitToFirstFixedWidthCell"};
inline constexpr Property<Flag> kUnderlineTabInNumList{0xE0020090, "underlineTabInNumList"};
// One of the flags that start as true; skipping the write is therefore not the same as writing
// false.
inline constexpr Property<Flag> kDisplayHangulFixedWidth{0xE0020069, "displayHangulFixedWidth",
                                                         true};
// On puts the paragraph mark that follows a page break on the new page, and that is the default.
inline constexpr Property<Flag> kSplitPgBreakAndParaMark{0xE0020046, "splitPgBreakAndParaMark",
                                                         true};
// Concerns cells that hold a floating object; on by default, they keep their content at the top.
inline constexpr Property<Flag> kDoNotVertAlignCellWithSp{0xE002006A, "doNotVertAlignCellWithSp",
                                                          true};
inline constexpr Property<Flag> kDoNotBreakConstrainedForcedTable{
    0xE002006B, "doNotBreakConstrainedForcedTable", true};
// Unlike the flags just before it, this one is off by default, so text boxes keep their vertical
// alignment.
inline constexpr Property<Flag> kDoNotVertAlignInTxbx{0xE002006C, "doNotVertAlignInTxbx"};
inline constexpr Property<Flag> kUseAnsiKerningPairs{0xE002006D, "useAnsiKerningPairs"};
inline constexpr Property<Flag> kCachedColBalance{0xE002006E, "cachedColBalance"};

// In WordprocessingML this and the three flags below come as named `compatSetting` entries with a
// value, not as elements of their own, so they are read in another way than the flags above.
inline constexpr Property<Flag> kOverrideTableStyleFontSizeAndJustification{
    0xE0020093, "overrideTableStyleFontSizeAndJustification"};
inline constexpr Property<Flag> kEnableOpenTypeFeatures{0xE0020091, "enableOpenTypeFeatures"};
// Concerns mirrored indents, which swap inside and outside on facing pages.
inline constexpr Property<Flag> kDoNotFlipMirrorIndents{0xE0020044, "doNotFlipMirrorIndents"};
inline constexpr Property<Flag> kDifferentiateMultirowTableHeaders{
    0xE0020092, "differentiateMultirowTableHeaders"};

using Properties = PropertySet<
    kUseSingleBorderforContiguousCells, kWpJustification, kNoTabHangInd, kNoLeading, kNoSpaceForUL,
    kNoColumnBalance, kDoNotBalanceByteWidths, kNoExtraLineSpacing, kLeaveBackslashAlone,
    kNoUlTrailSpace, kExpandShiftReturn, kSpacingInWholePoints, kLineWrapLikeWord6,
    kPrintBodyTextBeforeHeader, kPrintColBlack, kWpSpaceWidth, kShowBreaksInFrames, kSubFontBySize,
    kSuppressBottomSpacing, kSuppressTopSpacing, kSuppressSpacingAtTopOfPage, kSuppressTopSpacingWP,
    kSuppressSpBfAfterPgBrk, kSwapBordersFacingPages, kConvMailMergeEsc,
    kTruncateFontHeightsLikeWP6, kMwSmallCaps, kUsePrinterMetrics, kDoNotSuppressParagraphBorders,
    kWrapTrailSpaces, kFootnoteLayoutLikeWW8, kShapeLayoutLikeWW8, kAlignTablesRowByRow,
    kForgetLastTabAlignment, kDoNotAdjustLineHeightInTable, kAutoSpaceLikeWord95,
    kNoSpaceRaiseLower, kDoNotUseHTMLParagraphAutoSpacing, kLayoutRawTableWidth,
    kLayoutTableRowsApart, kUseWord97LineBreakRules, kDoNotBreakWrappedTables,
    kDoNotSnapToGridInCell, kSelectFldWithFirstOrLastChar, kApplyBreakingRules,
    kDoNotWrapTextWithPunct, kDoNotUseEastAsianBreakRules, kUseWord2002TableStyleRules,
    kGrowAutofit, kUseFELayout, kUseNormalStyleForList, kDoNotUseIndentAsNumberingTabStop,
    kUseAltKinsokuLineBreakRules, kAllowSpaceOfSameStyleInTable, kDoNotSuppressIndentation,
    kDoNotAutofitConstrainedTables, kAutofitToFirstFixedWidthCell, kUnderlineTabInNumList,
    kDisplayHangulFixedWidth, kSplitPgBreakAndParaMark, kDoNotVertAlignCellWithSp,
    kDoNotBreakConstrainedForcedTable, kDoNotVertAlignInTxbx, kUseAnsiKerningPairs,
    kCachedColBalance, kOverrideTableStyleFontSizeAndJustification, kEnableOpenTypeFeatures,
    kDoNotFlipMirrorIndents, kDifferentiateMultirowTableHeaders>;

}  // namespace inlet::compat
