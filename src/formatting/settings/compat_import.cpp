/*
 * Sends compatibility options to the settings sink from two sources. Options with an XML element
 * of their own go through a table of rows, and those given as name and value pairs are looked up
 * by name. The compatibility mode is one of the pairs but carries a number, so it is parsed
 * separately. The switches are sent first, then the pairs in the order of the source.
 */
#include "formatting/settings/compat_import.h"

#include <QString>

#include "formatting/settings/setting_rows.h"
#include "platform/host/properties/compat.h"
#include "platform/host/properties/settings.h"
#include "platform/os/enum_map.h"
#include "platform/os/saturate.h"
#include "values/parsers.h"

namespace inlet {
namespace {

using enum xml::Token;
using enum SettingRule;

// Each row joins an element to a host property. Where the two say opposite things, the row needs
// an inverting rule: w_spaceForUL switched on has to turn kNoSpaceForUL off, and a plain row would
// turn it on. When adding a row, compare the sense of both names first; two that both begin with
// "doNot" need no rule.
constexpr SettingRow kSwitches[]{
    {w_useSingleBorderforContiguousCells, compat::kUseSingleBorderforContiguousCells},
    {w_wpJustification, compat::kWpJustification},
    {w_noTabHangInd, compat::kNoTabHangInd},
    {w_noLeading, compat::kNoLeading},
    {w_spaceForUL, compat::kNoSpaceForUL, InvertedOrOn},
    {w_noColumnBalance, compat::kNoColumnBalance},
    {w_balanceSingleByteDoubleByteWidth, compat::kDoNotBalanceByteWidths, InvertedOrOn},
    {w_noExtraLineSpacing, compat::kNoExtraLineSpacing},
    {w_doNotLeaveBackslashAlone, compat::kLeaveBackslashAlone, Inverted},
    {w_ulTrailSpace, compat::kNoUlTrailSpace, Inverted},
    {w_doNotExpandShiftReturn, compat::kExpandShiftReturn, InvertedOrOn},
    {w_spacingInWholePoints, compat::kSpacingInWholePoints},
    {w_lineWrapLikeWord6, compat::kLineWrapLikeWord6},
    {w_printBodyTextBeforeHeader, compat::kPrintBodyTextBeforeHeader},
    {w_printColBlack, compat::kPrintColBlack},
    {w_wpSpaceWidth, compat::kWpSpaceWidth},
    {w_showBreaksInFrames, compat::kShowBreaksInFrames},
    {w_subFontBySize, compat::kSubFontBySize},
    {w_suppressBottomSpacing, compat::kSuppressBottomSpacing},
    {w_suppressTopSpacing, compat::kSuppressTopSpacing},
    {w_suppressSpacingAtTopOfPage, compat::kSuppressSpacingAtTopOfPage},
    {w_suppressTopSpacingWP, compat::kSuppressTopSpacingWP},
    {w_suppressSpBfAfterPgBrk, compat::kSuppressSpBfAfterPgBrk},
    {w_swapBordersFacingPages, compat::kSwapBordersFacingPages},
    {w_convMailMergeEsc, compat::kConvMailMergeEsc},
    {w_truncateFontHeightsLikeWP6, compat::kTruncateFontHeightsLikeWP6},
    {w_mwSmallCaps, compat::kMwSmallCaps},
    {w_usePrinterMetrics, compat::kUsePrinterMetrics},
    {w_doNotSuppressParagraphBorders, compat::kDoNotSuppressParagraphBorders},
    {w_wrapTrailSpaces, compat::kWrapTrailSpaces},
    {w_footnoteLayoutLikeWW8, compat::kFootnoteLayoutLikeWW8},
    {w_shapeLayoutLikeWW8, compat::kShapeLayoutLikeWW8},
    {w_alignTablesRowByRow, compat::kAlignTablesRowByRow},
    {w_forgetLastTabAlignment, compat::kForgetLastTabAlignment},
    {w_adjustLineHeightInTable, compat::kDoNotAdjustLineHeightInTable, InvertedOrOn},
    {w_autoSpaceLikeWord95, compat::kAutoSpaceLikeWord95},
    {w_noSpaceRaiseLower, compat::kNoSpaceRaiseLower},
    {w_doNotUseHTMLParagraphAutoSpacing, compat::kDoNotUseHTMLParagraphAutoSpacing},
    {w_layoutRawTableWidth, compat::kLayoutRawTableWidth},
    {w_layoutTableRowsApart, compat::kLayoutTableRowsApart},
    {w_useWord97LineBreakRules, compat::kUseWord97LineBreakRules},
    {w_doNotBreakWrappedTables, compat::kDoNotBreakWrappedTables},
    {w_doNotSnapToGridInCell, compat::kDoNotSnapToGridInCell},
    {w_selectFldWithFirstOrLastChar, compat::kSelectFldWithFirstOrLastChar},
    {w_applyBreakingRules, compat::kApplyBreakingRules},
    {w_doNotWrapTextWithPunct, compat::kDoNotWrapTextWithPunct},
    {w_doNotUseEastAsianBreakRules, compat::kDoNotUseEastAsianBreakRules},
    {w_useWord2002TableStyleRules, compat::kUseWord2002TableStyleRules},
    {w_growAutofit, compat::kGrowAutofit},
    {w_useFELayout, compat::kUseFELayout},
    {w_useNormalStyleForList, compat::kUseNormalStyleForList},
    {w_doNotUseIndentAsNumberingTabStop, compat::kDoNotUseIndentAsNumberingTabStop},
    {w_useAltKinsokuLineBreakRules, compat::kUseAltKinsokuLineBreakRules},
    {w_allowSpaceOfSameStyleInTable, compat::kAllowSpaceOfSameStyleInTable},
    {w_doNotSuppressIndentation, compat::kDoNotSuppressIndentation},
    {w_doNotAutofitConstrainedTables, compat::kDoNotAutofitConstrainedTables},
    {w_autofitToFirstFixedWidthCell, compat::kAutofitToFirstFixedWidthCell},
    {w_underlineTabInNumList, compat::kUnderlineTabInNumList},
    {w_displayHangulFixedWidth, compat::kDisplayHangulFixedWidth},
    {w_splitPgBreakAndParaMark, compat::kSplitPgBreakAndParaMark},
    {w_doNotVertAlignCellWithSp, compat::kDoNotVertAlignCellWithSp},
    {w_doNotBreakConstrainedForcedTable, compat::kDoNotBreakConstrainedForcedTable},
    {w_doNotVertAlignInTxbx, compat::kDoNotVertAlignInTxbx},
    {w_useAnsiKerningPairs, compat::kUseAnsiKerningPairs},
    {w_cachedColBalance, compat::kCachedColBalance},
};

// Options that arrive as text names instead of elements. The key has to match the name in the
// document exactly. These rows have no inverting rule, so the property must have the same sense as
// the name.
constexpr EnumMap<WStrView, Property<Flag>> kNamedSwitches{
    {u"overrideTableStyleFontSizeAndJustification",
     compat::kOverrideTableStyleFontSizeAndJustification},
    {u"enableOpenTypeFeatures", compat::kEnableOpenTypeFeatures},
    {u"doNotFlipMirrorIndents", compat::kDoNotFlipMirrorIndents},
    {u"differentiateMultirowTableHeaders", compat::kDifferentiateMultirowTableHeaders}};

// Tries the on/off names first and the compatibility mode second. Any other name is dropped
// without notice, as is a compatibility mode that has no value.
void ApplyCompatSetting(NTxSettingsSink& sink, WStrView name, const std::optional<WStr>& value) {
  if (const auto property = Lookup(kNamedSwitches, name)) {
    // A name without a value counts as on; otherwise its text decides.
    sink.Set(*property, !value || ParseOnOff(*value));
  } else if (name == u"compatibilityMode" && value) {
    // The flag is needed because toUInt returns 0 for a text that it cannot read, and 0 is also a
    // valid result. "15" gives 15, while "abc", "-1" and an empty text send nothing, so the sink
    // keeps what it has.
    bool isNumber = false;
    const uint32_t version = QString::fromStdU16String(*value).toUInt(&isNumber);
    // The text is read as unsigned but the setting is signed. A value such as 4000000000 is
    // therefore capped at 2147483647 and does not turn negative.
    if (isNumber) sink.Set(setting::kCompatibilityVersion, Saturate<int32_t>(version));
  }
}

}  // namespace

void ApplyCompat(NTxSettingsSink& sink, const wml::Compat& source) {
  SendRows(sink, source.switches, kSwitches);
  // A name that occurs twice is sent twice, in the order of the source. An entry without a name
  // has nothing to be looked up by and is skipped.
  for (const auto& [name, value] : source.settings) {
    if (name) ApplyCompatSetting(sink, *name, value);
  }
}

}  // namespace inlet
