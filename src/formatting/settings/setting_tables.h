// Which element of the settings part feeds which setting of the host.
#pragma once

#include "formatting/settings/setting_rows.h"
#include "platform/host/properties/section.h"
#include "platform/host/properties/settings.h"
#include "platform/os/enum_map.h"

namespace inlet::setting_tables {

using enum xml::Token;
using enum SettingRule;

// The host's names decide the rule, not the element's wording. w_embedSystemFonts is a positive
// element feeding a negative setting, so 1 is sent as 0, just as a 1 in
// w_doNotAutoCompressPictures switches kAutoCompressPictures off. Rows without a rule pass the
// number itself, so a tab stop of 720 arrives as 720.
inline constexpr SettingRow kPictureAndFontRows[]{
    {w_defaultTabStop, setting::kDefaultTabStop},
    {w14_defaultImageDpi, setting::kDefaultImageDpi},
    {w_doNotAutoCompressPictures, setting::kAutoCompressPictures, Inverted},
    {w_displayBackgroundShape, setting::kDisplayBackgroundShape},
    {w_embedTrueTypeFonts, setting::kEmbedTrueTypeFonts},
    {w_embedSystemFonts, setting::kDoNotEmbedSystemFonts, Inverted},
    {w_saveSubsetFonts, setting::kSaveSubsetFonts},
};

// Mixes measures and counts, which must stay AsIs because inverting would reduce them to 0 or 1,
// with two negative flags that are inverted. A w_noPunctuationKerning of 0 therefore sends 1 to
// kPunctuationKerning.
inline constexpr SettingRow kSpacingRows[]{
    {w_noPunctuationKerning, setting::kPunctuationKerning, Inverted},
    {w_characterSpacingControl, setting::kCharacterSpacingControl},
    {w_drawingGridHorizontalSpacing, setting::kDrawingGridHorizontalSpacing},
    {w_drawingGridVerticalSpacing, setting::kDrawingGridVerticalSpacing},
    {w_displayHorizontalDrawingGridEvery, setting::kDisplayHorizontalDrawingGridEvery},
    {w_displayVerticalDrawingGridEvery, setting::kDisplayVerticalDrawingGridEvery},
    {w_doNotUseMarginsForDrawingGridOrigin, setting::kUseMarginsForDrawingGridOrigin, Inverted},
    {w_drawingGridHorizontalOrigin, setting::kDrawingGridHorizontalOrigin},
    {w_drawingGridVerticalOrigin, setting::kDrawingGridVerticalOrigin},
};

// A table of its own because it is sent between the compatibility settings and the view.
inline constexpr SettingRow kRevisionViewRows[]{{w_revisionView, setting::kShowRevisionMarkup}};

// Tracking itself is sent as it stands, while the two exceptions are negative in the file and
// positive in the host: w_doNotTrackMoves at 1 sends 0 to kTrackMoves. When an exception is absent
// nothing is sent, and the host keeps its own value.
inline constexpr SettingRow kTrackingRows[]{
    {w_trackRevisions, setting::kTrackRevisions},
    {w_doNotTrackMoves, setting::kTrackMoves, Inverted},
    {w_doNotTrackFormatting, setting::kTrackFormatting, Inverted},
};

// The last row shares kLineBreakRules with the custom line break lists. This table is sent after
// them, so when w_strictFirstAndLastChars is present its value replaces the Custom that a list has
// set. Moving the row to an earlier table would reverse that.
inline constexpr SettingRow kLayoutRows[]{
    {w_gutterAtTop, setting::kGutterAtTop},
    {w_bordersDoNotSurroundHeader, setting::kBordersDoNotSurroundHeader},
    {w_alignBordersAndEdges, setting::kAlignBordersAndEdges},
    {w_bordersDoNotSurroundFooter, setting::kBordersDoNotSurroundFooter},
    {w_linkStyles, setting::kLinkStyles},
    {w_strictFirstAndLastChars, setting::kLineBreakRules},
};

// All of these have the same sense in the file and in the host, so none is inverted, and an absent
// element changes nothing.
inline constexpr SettingRow kPrivacyAndProofingRows[]{
    {w_removePersonalInformation, setting::kRemovePersonalInformation},
    {w_removeDateAndTime, setting::kRemoveDateAndTime},
    {w_hideSpellingErrors, setting::kHideSpellingErrors},
    {w_hideGrammaticalErrors, setting::kHideGrammaticalErrors},
};

// Flags stand beside numbers such as w_consecutiveHyphenLimit and w_hyphenationZone, which need
// AsIs to keep their size. The three inverted rows are the ones whose element begins with doNot; a
// new row of that sort needs the rule too, unless the host's setting is negative as well.
inline constexpr SettingRow kEditingRows[]{
    {w_printPostScriptOverText, setting::kPrintPostScriptOverText},
    {w_printFractionalCharacterWidth, setting::kPrintFractionalCharacterWidth},
    {w_printFormsData, setting::kPrintFormsData},
    {w_saveFormsData, setting::kSaveFormsData},
    {w_formsDesign, setting::kFormsDesign},
    {w_autoHyphenation, setting::kAutoHyphenation},
    {w_consecutiveHyphenLimit, setting::kConsecutiveHyphenLimit},
    {w_hyphenationZone, setting::kHyphenationZone},
    {w_doNotHyphenateCaps, setting::kHyphenateCaps, Inverted},
    {w_doNotShadeFormData, setting::kShadeFormData, Inverted},
    {w_autoFormatOverride, setting::kAutoFormatOverride},
    {w_styleLockTheme, setting::kStyleLockTheme},
    {w_styleLockQFSet, setting::kStyleLockQFSet},
    {w_doNotIncludeSubdocsInStats, setting::kIncludeSubdocsInStats, Inverted},
    {w_savePreviewPicture, setting::kSavePreviewPicture},
    {w_showEnvelope, setting::kShowEnvelope},
};

// The two rows differ when their element is absent: page boundaries are then switched on
// explicitly, while smart tags are left as the host has them. When present, both act alike, 1
// sending 0 and 0 sending 1.
inline constexpr SettingRow kClosingRows[]{
    {w_doNotDisplayPageBoundaries, setting::kDisplayPageBoundaries, InvertedOrOn},
    {w_doNotEmbedSmartTags, setting::kEmbedSmartTags, Inverted},
};

// These values are text and lie in the separate math map of the settings, so they bypass SendRows
// and its rules. ApplyMath sends each one found unchanged.
inline constexpr EnumMap<xml::Token, Property<WStr>> kMathRows{
    {m_mathFont, math_setting::kMathFont},     {m_brkBin, math_setting::kBrkBin},
    {m_brkBinSub, math_setting::kBrkBinSub},   {m_smallFrac, math_setting::kSmallFrac},
    {m_dispDef, math_setting::kDispDef},       {m_lMargin, math_setting::kLMargin},
    {m_rMargin, math_setting::kRMargin},       {m_defJc, math_setting::kDefJc},
    {m_preSp, math_setting::kPreSp},           {m_postSp, math_setting::kPostSp},
    {m_interSp, math_setting::kInterSp},       {m_intraSp, math_setting::kIntraSp},
    {m_wrapIndent, math_setting::kWrapIndent}, {m_wrapRight, math_setting::kWrapRight},
    {m_intLim, math_setting::kIntLim},         {m_naryLim, math_setting::kNaryLim},
};

/// Every other view is shown as for print.
inline constexpr EnumMap<wml::View, setting::View> kViews{
    {wml::View::Outline, setting::View::Outline},
    {wml::View::Normal, setting::View::Normal},
    {wml::View::Web, setting::View::Web}};

/// In this order, the last of these that a document has decides, also when it is off.
inline constexpr EnumMap<xml::Token, section::MultiplePages> kMultiplePages{
    {w_mirrorMargins, section::MultiplePages::MirrorMargins},
    {w_printTwoOnOne, section::MultiplePages::TwoPagesPerSheet},
    {w_bookFoldPrinting, section::MultiplePages::BookFold},
    {w_bookFoldRevPrinting, section::MultiplePages::ReverseBookFold}};

}  // namespace inlet::setting_tables
