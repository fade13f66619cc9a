// The properties of the whole document. Those of compat.h and mail_merge.h are in the same set.
#pragma once

#include "platform/host/properties/bookmark.h"

namespace inlet {

namespace setting {

// These numbers are not the places in the schema's list, where outline comes before normal and
// web. A view read from a file has to be mapped by name, not cast.
enum class View { Normal = 0, Print = 1, Web = 2, Outline = 3 };
/// Which East Asian characters may not start or end a line.
enum class LineBreakRules { Standard = 0, Strict = 1, Custom = 2 };

// Lengths are in twips. A choice without a type of its own is the value's place in the list that
// the file format's schema gives.

/// The version of the word processor whose features and layout the document keeps to.
inline constexpr Property<int32_t> kCompatibilityVersion{0xE0020043, "compatibilityVersion", 12};
inline constexpr Property<Flag> kIsTemplate{0xE002003F, "isTemplate"};
/// Where the last edit was made.
inline constexpr Property<BookmarkRecord> kGoBackRange{0x0002003A, "goBackRange"};

inline constexpr Property<View> kView{0xE0020020, "view", View::Print};
inline constexpr Property<int32_t> kZoomPercent{0xE0020021, "zoomPercent", 100};
// By the schema's list, 0 is none, 1 full page, 2 best fit and 3 text fit. With 0 the percentage
// above decides alone; the others fit the page to the window.
inline constexpr Property<int32_t> kZoomKind{0xE0020039, "zoomKind"};
inline constexpr Property<Flag> kDisplayBackgroundShape{0xE0020042, "displayBackgroundShape"};
inline constexpr Property<Flag> kDisplayPageBoundaries{0xE0020015, "displayPageBoundaries"};
// Hides the marks only; it does not say that the text has been checked or is free of errors.
inline constexpr Property<Flag> kHideSpellingErrors{0xE0020055, "hideSpellingErrors"};
inline constexpr Property<Flag> kHideGrammaticalErrors{0xE0020056, "hideGrammaticalErrors"};
inline constexpr Property<Flag> kShowEnvelope{0xE00200A4, "showEnvelope"};
inline constexpr Property<Flag> kUiCompat97To2003{0xE00200A6, "uiCompat97To2003"};

// 500 twips are 25 points, at 20 twips to the point. These stops serve where a paragraph has no
// stops of its own left.
inline constexpr Property<int32_t> kDefaultTabStop{0xE0020001, "defaultTabStop", 500};
inline constexpr Property<Flag> kAutoHyphenation{0xE002009A, "autoHyphenation"};
// Counts successive lines that may end in a hyphen; 0 sets no limit.
inline constexpr Property<int32_t> kConsecutiveHyphenLimit{0xE002009B, "consecutiveHyphenLimit"};
// 360 twips are a quarter of an inch, at 1440 to the inch.
inline constexpr Property<int32_t> kHyphenationZone{0xE002009C, "hyphenationZone", 360};
// The file states the opposite, doNotHyphenateCaps, so a value that is read has to be inverted.
// Without the element this stays true.
inline constexpr Property<Flag> kHyphenateCaps{0xE002009D, "hyphenateCaps", true};
// Also inverted: the file's element is noPunctuationKerning.
inline constexpr Property<Flag> kPunctuationKerning{0xE0020016, "punctuationKerning", true};
// The default 1 is the second entry of the schema's list, which compresses punctuation; 0
// compresses nothing and 2 compresses Japanese kana too.
inline constexpr Property<int32_t> kCharacterSpacingControl{0xE0020017, "characterSpacingControl",
                                                            1};
inline constexpr Property<LineBreakRules> kLineBreakRules{0xE0020019, "lineBreakRules"};
// The characters that may not start a line. Being a string, it has an id that begins with 0xF002,
// where the numbers and flags here begin with 0xE002.
inline constexpr Property<WStr> kNoLineBreaksBefore{0xF002001A, "noLineBreaksBefore"};
// The counterpart for characters that may not end a line, such as opening brackets.
inline constexpr Property<WStr> kNoLineBreaksAfter{0xF002001B, "noLineBreaksAfter"};
inline constexpr Property<Flag> kNoteSeparators{0xE002003B, "noteSeparators", true};

inline constexpr Property<Flag> kGutterAtTop{0xE0020038, "gutterAtTop"};
inline constexpr Property<Flag> kAlignBordersAndEdges{0xE0020094, "alignBordersAndEdges"};
inline constexpr Property<Flag> kBordersDoNotSurroundHeader{0xE0020049,
                                                            "bordersDoNotSurroundHeader"};
inline constexpr Property<Flag> kBordersDoNotSurroundFooter{0xE0020048,
                                                            "bordersDoNotSurroundFooter"};
// Despite the name, the format counts the pages of one booklet, in multiples of four, since a
// sheet folded once carries four pages.
inline constexpr Property<int32_t> kBookFoldPrintingSheets{0xE0020031, "bookFoldPrintingSheets"};

// 180 twips are 9 points, or an eighth of an inch.
inline constexpr Property<int32_t> kDrawingGridHorizontalSpacing{
    0xE002000C, "drawingGridHorizontalSpacing", 180};
inline constexpr Property<int32_t> kDrawingGridVerticalSpacing{0xE002000D,
                                                               "drawingGridVerticalSpacing", 180};
// The default is 1.25 inches and the vertical one 1 inch. Both origins matter only while
// kUseMarginsForDrawingGridOrigin is off.
inline constexpr Property<int32_t> kDrawingGridHorizontalOrigin{
    0xE002000E, "drawingGridHorizontalOrigin", 1800};
inline constexpr Property<int32_t> kDrawingGridVerticalOrigin{0xE002000F,
                                                              "drawingGridVerticalOrigin", 1440};
// Shows one grid line out of this many. With a spacing of 180, a value of 1 draws them 180 twips
// apart and 2 draws them 360 apart.
inline constexpr Property<int32_t> kDisplayHorizontalDrawingGridEvery{
    0xE0020010, "displayHorizontalDrawingGridEvery", 1};
inline constexpr Property<int32_t> kDisplayVerticalDrawingGridEvery{
    0xE0020011, "displayVerticalDrawingGridEvery", 1};
// When true, the grid starts at the page margins and the two origins above are ignored. The file's
// element says doNotUse, so its value is inverted.
inline constexpr Property<Flag> kUseMarginsForDrawingGridOrigin{
    0xE0020012, "useMarginsForDrawingGridOrigin", true};

inline constexpr Property<Flag> kTrackRevisions{0xE002002C, "trackRevisions"};
// The file's element is doNotTrackMoves, so its sense is turned around here, as it is for
// kTrackFormatting.
inline constexpr Property<Flag> kTrackMoves{0xE002002D, "trackMoves"};
inline constexpr Property<Flag> kTrackFormatting{0xE002002E, "trackFormatting"};
// Affects display only: turning it off hides the marks but neither stops tracking nor accepts a
// change.
inline constexpr Property<Flag> kShowRevisionMarkup{0xE0020040, "showRevisionMarkup", true};

// Asks for the styles to be updated from the attached template when the document is opened.
inline constexpr Property<Flag> kLinkStyles{0xE0020060, "linkStyles"};
// Lets automatic formatting get past a restriction on formatting.
inline constexpr Property<Flag> kAutoFormatOverride{0xE002009F, "autoFormatOverride"};
inline constexpr Property<Flag> kStyleLockTheme{0xE00200A0, "styleLockTheme"};
inline constexpr Property<Flag> kStyleLockQFSet{0xE00200A1, "styleLockQFSet"};

inline constexpr Property<Flag> kFormsDesign{0xE0020099, "formsDesign"};
// True unless the file has doNotShadeFormData, whose sense is the opposite.
inline constexpr Property<Flag> kShadeFormData{0xE002009E, "shadeFormData", true};
// Prints only what was entered in the form fields, without the text around them. kSaveFormsData is
// the same choice for saving.
inline constexpr Property<Flag> kPrintFormsData{0xE0020097, "printFormsData"};
inline constexpr Property<Flag> kSaveFormsData{0xE0020098, "saveFormsData"};
inline constexpr Property<Flag> kPrintPostScriptOverText{0xE0020095, "printPostScriptOverText"};
inline constexpr Property<Flag> kPrintFractionalCharacterWidth{0xE0020096,
                                                               "printFractionalCharacterWidth"};

// The resolution to which pictures are reduced: at 220, one that is 2 inches wide keeps 440 pixels
// across.
inline constexpr Property<int32_t> kDefaultImageDpi{0xE002005F, "defaultImageDpi", 220};
// Inverted from the file's doNotAutoCompressPictures.
inline constexpr Property<Flag> kAutoCompressPictures{0xE0020032, "autoCompressPictures", true};
inline constexpr Property<Flag> kEmbedTrueTypeFonts{0xE002003C, "embedTrueTypeFonts"};
// This one keeps a negative sense while the file's embedSystemFonts is positive, so it is inverted
// the other way round. It matters only when kEmbedTrueTypeFonts is on.
inline constexpr Property<Flag> kDoNotEmbedSystemFonts{0xE002003D, "doNotEmbedSystemFonts", true};
// Embeds just the characters in use, and likewise depends on kEmbedTrueTypeFonts.
inline constexpr Property<Flag> kSaveSubsetFonts{0xE002003E, "saveSubsetFonts"};
inline constexpr Property<Flag> kEmbedSmartTags{0xE00200A5, "embedSmartTags", true};
inline constexpr Property<Flag> kSavePreviewPicture{0xE00200A3, "savePreviewPicture"};
inline constexpr Property<Flag> kRemovePersonalInformation{0xE0020047, "removePersonalInformation"};
inline constexpr Property<Flag> kRemoveDateAndTime{0xE0020050, "removeDateAndTime"};
// The file's element is doNotIncludeSubdocsInStats, so an absent element leaves this true.
inline constexpr Property<Flag> kIncludeSubdocsInStats{0xE00200A2, "includeSubdocsInStats", true};

using Properties = PropertySet<
    kCompatibilityVersion, kIsTemplate, kGoBackRange, kView, kZoomPercent, kZoomKind,
    kDisplayBackgroundShape, kDisplayPageBoundaries, kHideSpellingErrors, kHideGrammaticalErrors,
    kShowEnvelope, kUiCompat97To2003, kDefaultTabStop, kAutoHyphenation, kConsecutiveHyphenLimit,
    kHyphenationZone, kHyphenateCaps, kPunctuationKerning, kCharacterSpacingControl,
    kLineBreakRules, kNoLineBreaksBefore, kNoLineBreaksAfter, kNoteSeparators, kGutterAtTop,
    kAlignBordersAndEdges, kBordersDoNotSurroundHeader, kBordersDoNotSurroundFooter,
    kBookFoldPrintingSheets, kDrawingGridHorizontalSpacing, kDrawingGridVerticalSpacing,
    kDrawingGridHorizontalOrigin, kDrawingGridVerticalOrigin, kDisplayHorizontalDrawingGridEvery,
    kDisplayVerticalDrawingGridEvery, kUseMarginsForDrawingGridOrigin, kTrackRevisions, kTrackMoves,
    kTrackFormatting, kShowRevisionMarkup, kLinkStyles, kAutoFormatOverride, kStyleLockTheme,
    kStyleLockQFSet, kFormsDesign, kShadeFormData, kPrintFormsData, kSaveFormsData,
    kPrintPostScriptOverText, kPrintFractionalCharacterWidth, kDefaultImageDpi,
    kAutoCompressPictures, kEmbedTrueTypeFonts, kDoNotEmbedSystemFonts, kSaveSubsetFonts,
    kEmbedSmartTags, kSavePreviewPicture, kRemovePersonalInformation, kRemoveDateAndTime,
    kIncludeSubdocsInStats>;

}  // namespace setting

/// How equations are laid out; each value is spelled as in the file.
namespace math_setting {

// The ids of this group do not follow the order of declaration, so take a new id by looking
// through them all, not by adding one to the last.
inline constexpr Property<WStr> kMathFont{0xF00200B3, "mathFont"};
// Where a line breaks at a binary operator: before it, after it, or with the operator repeated on
// both lines.
inline constexpr Property<WStr> kBrkBin{0xF00200B4, "brkBin"};
// Matters only when kBrkBin repeats the operator, and then chooses the signs for a repeated minus.
inline constexpr Property<WStr> kBrkBinSub{0xF00200B5, "brkBinSub"};
// A switch, yet kept as text like its neighbours, so it cannot be read as a Flag.
inline constexpr Property<WStr> kSmallFrac{0xF00200B9, "smallFrac"};
inline constexpr Property<WStr> kDispDef{0xF00200AB, "dispDef"};
// A length in twips, but as digits in a string: an inch is the text 1440, not the number.
inline constexpr Property<WStr> kLMargin{0xF00200B6, "lMargin"};
inline constexpr Property<WStr> kRMargin{0xF00200AC, "rMargin"};
inline constexpr Property<WStr> kDefJc{0xF00200AD, "defJc"};
inline constexpr Property<WStr> kPreSp{0xF00200AE, "preSp"};
inline constexpr Property<WStr> kPostSp{0xF00200B7, "postSp"};
// The space between equations, whereas kIntraSp is the space between the lines of one equation.
inline constexpr Property<WStr> kInterSp{0xF00200AF, "interSp"};
inline constexpr Property<WStr> kIntraSp{0xF00200B0, "intraSp"};
// The indent of an equation's continued lines. It gives way to kWrapRight, which aligns them to
// the right instead.
inline constexpr Property<WStr> kWrapIndent{0xF00200B1, "wrapIndent"};
inline constexpr Property<WStr> kWrapRight{0xF00200B8, "wrapRight"};
// Places limits beside the sign or above and below it. This one is for integrals, and kNaryLim for
// the other large operators.
inline constexpr Property<WStr> kIntLim{0xF00200B2, "intLim"};
inline constexpr Property<WStr> kNaryLim{0xF00200BA, "naryLim"};

using Properties =
    PropertySet<kMathFont, kBrkBin, kBrkBinSub, kSmallFrac, kDispDef, kLMargin, kRMargin, kDefJc,
                kPreSp, kPostSp, kInterSp, kIntraSp, kWrapIndent, kWrapRight, kIntLim, kNaryLim>;

}  // namespace math_setting

// Includes the math settings too. A property declared above reaches this template only if it is
// also named in its namespace's Properties list.
const NPropertyBagTemplate& GetSettingsTemplate();

}  // namespace inlet
