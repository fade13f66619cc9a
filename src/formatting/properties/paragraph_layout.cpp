/*
 * Carries a paragraph's layout over to the host's bag and leaves out what the source doesn't give,
 * so that an absent attribute isn't turned into a default. Plain flags go through one table; other
 * values are negated, packed, shifted or mapped on the way. Some are written twice, to a second
 * property that holds a copy or as alignment with and without mirroring. The direction for that
 * comes from the source alone, not from the bag.
 */
#include "formatting/properties/paragraph_layout.h"

#include <algorithm>

#include "formatting/properties/border.h"
#include "formatting/properties/shading.h"
#include "platform/host/properties/paragraph.h"
#include "platform/lum/wml/properties/paragraph_pr.h"
#include "platform/os/enum_map.h"
#include "platform/os/saturate.h"

namespace inlet {
namespace {

using lum::NPropertyBagRef;
using paragraph::Alignment;
using wml::Justification;
using wml::ParagraphPr;

// Walked from end to end and not searched by key, so a member may stand in two rows: snapToGrid
// fills both of its properties. Flags that need negating can't be listed here.
constexpr EnumMap<std::optional<bool> ParagraphPr::*, const Property<Flag>*> kFlags{
    {&ParagraphPr::pageBreakBefore, &paragraph::kPageBreakBefore},
    {&ParagraphPr::keepWithNext, &paragraph::kKeepWithNext},
    {&ParagraphPr::keepLines, &paragraph::kKeepLines},
    {&ParagraphPr::widowControl, &paragraph::kWidowControl},
    {&ParagraphPr::suppressLineNumbers, &paragraph::kSuppressLineNumbers},
    {&ParagraphPr::adjustRightIndent, &paragraph::kAdjustRightIndent},
    {&ParagraphPr::snapToGrid, &paragraph::kSnapToGrid},
    {&ParagraphPr::snapToGrid, &paragraph::kSnapToGridCopy},
    {&ParagraphPr::compressPunctuation, &paragraph::kCompressPunctuation},
    {&ParagraphPr::hangingPunctuation, &paragraph::kHangingPunctuation},
    {&ParagraphPr::kinsoku, &paragraph::kKinsoku},
    {&ParagraphPr::autoSpaceLatin, &paragraph::kAutoSpaceLatin},
    {&ParagraphPr::autoSpaceNumbers, &paragraph::kAutoSpaceNumbers},
    {&ParagraphPr::contextualSpacing, &paragraph::kContextualSpacing},
    {&ParagraphPr::rightToLeft, &paragraph::kRightToLeft}};

// Start has no row, as MapAlignment falls back to it, and does so for any other value that isn't
// listed.
constexpr EnumMap<Justification, Alignment> kAlignments{
    {Justification::Center, Alignment::Center},
    {Justification::End, Alignment::End},
    {Justification::Both, Alignment::Both},
    {Justification::Distribute, Alignment::Distribute},
    {Justification::MediumKashida, Alignment::MediumKashida},
    {Justification::NumTab, Alignment::NumTab},
    {Justification::HighKashida, Alignment::HighKashida},
    {Justification::LowKashida, Alignment::LowKashida},
    {Justification::ThaiDistribute, Alignment::ThaiDistribute}};

constexpr EnumMap<Alignment, Alignment> kMirrored{{Alignment::Start, Alignment::End},
                                                  {Alignment::End, Alignment::Start}};

constexpr EnumMap<wml::TextAlignment, paragraph::TextAlignment> kTextAlignments{
    {wml::TextAlignment::Auto, paragraph::TextAlignment::Auto},
    {wml::TextAlignment::Top, paragraph::TextAlignment::Top},
    {wml::TextAlignment::Center, paragraph::TextAlignment::Center},
    {wml::TextAlignment::Bottom, paragraph::TextAlignment::Bottom},
    {wml::TextAlignment::Baseline, paragraph::TextAlignment::Baseline}};

// Each code has to fit into the kLineRuleBits low bits; 7 fills them.
constexpr EnumMap<wml::LineRule, int32_t> kLineRuleCodes{
    {wml::LineRule::Auto, 1}, {wml::LineRule::AtLeast, 3}, {wml::LineRule::Exact, 7}};
constexpr int kLineRuleBits = 3;

// The amount sits above the bits of the rule: 240 with Auto gives 240 * 8 + 1 = 1921. The clamp
// holds it between -268435456 and 268435455, beyond which the shift would lose its top bits.
int32_t PackLineSpacing(int32_t amount, int32_t ruleCode) {
  return std::clamp(amount, INT32_MIN >> kLineRuleBits, INT32_MAX >> kLineRuleBits)
             << kLineRuleBits |
         ruleCode;
}

void ConvertSpacing(const wml::Spacing& spacing, NPropertyBagRef& bag) {
  bag.SetIfPresent(paragraph::kAutoSpaceBefore, spacing.isAutoBefore);
  bag.SetIfPresent(paragraph::kLinesBefore, spacing.beforeLines);
  bag.SetIfPresent(paragraph::kSpaceBefore, spacing.before);
  bag.SetIfPresent(paragraph::kAutoSpaceAfter, spacing.isAutoAfter);
  bag.SetIfPresent(paragraph::kLinesAfter, spacing.afterLines);
  bag.SetIfPresent(paragraph::kSpaceAfter, spacing.after);
  const auto rule = Lookup(kLineRuleCodes, spacing.lineRule);
  // An amount whose rule isn't in the table, or a rule without an amount, stores nothing.
  if (spacing.line && rule) bag.Set(paragraph::kLineSpacing, PackLineSpacing(*spacing.line, *rule));
}

/// A hanging indent wins, and is a negative first-line indent.
std::optional<int32_t> FirstLineIndent(std::optional<int32_t> firstLine,
                                       std::optional<int32_t> hanging) {
  // Presence decides, not size: hanging 0 beats firstLine 720 and gives 0, and hanging 360 gives
  // -360. The lowest int32_t has no opposite in 32 bits, so it is negated in 64 and becomes the
  // highest.
  return hanging ? Saturate<int32_t>(-int64_t{*hanging}) : firstLine;
}

void ConvertIndentation(const wml::Indentation& indent, NPropertyBagRef& bag) {
  const auto firstLine = FirstLineIndent(indent.firstLine, indent.hanging);
  bag.SetIfPresent(paragraph::kLeftIndent, indent.left);
  bag.SetIfPresent(paragraph::kLeftIndentCopy, indent.left);
  bag.SetIfPresent(paragraph::kLeftIndentChars, indent.leftChars);
  bag.SetIfPresent(paragraph::kRightIndent, indent.right);
  bag.SetIfPresent(paragraph::kRightIndentCopy, indent.right);
  bag.SetIfPresent(paragraph::kRightIndentChars, indent.rightChars);
  bag.SetIfPresent(paragraph::kFirstLineIndent, firstLine);
  bag.SetIfPresent(paragraph::kFirstLineIndentCopy, firstLine);
  // Worked out apart from the measured indent, so a hanging indent in characters doesn't override
  // a first line given in twips or the other way round.
  bag.SetIfPresent(paragraph::kFirstLineIndentChars,
                   FirstLineIndent(indent.firstLineChars, indent.hangingChars));
}

void ConvertBorders(const wml::ParagraphBorders& borders, NPropertyBagRef& bag) {
  ConvertBorder(borders.top, bag, paragraph::kTopBorder);
  ConvertBorder(borders.left, bag, paragraph::kLeftBorder);
  ConvertBorder(borders.bottom, bag, paragraph::kBottomBorder);
  ConvertBorder(borders.right, bag, paragraph::kRightBorder);
  ConvertBorder(borders.between, bag, paragraph::kBetweenBorder);
}

// End in a right-to-left paragraph is stored as End in the first property and as Start in the
// second.
void ConvertAlignment(Justification justification, bool isRightToLeft, NPropertyBagRef& bag) {
  bag.Set(paragraph::kLogicalAlignment, MapAlignment(justification, false));
  bag.Set(paragraph::kAlignment, MapAlignment(justification, isRightToLeft));
}

}  // namespace

Alignment MapAlignment(Justification justification, bool isRightToLeft) {
  const Alignment logical = Lookup(kAlignments, justification).value_or(Alignment::Start);
  // Centred or justified text has no row in kMirrored and keeps its value.
  return isRightToLeft ? Lookup(kMirrored, logical).value_or(logical) : logical;
}

void ConvertParagraphLayout(const ParagraphPr& source, NPropertyBagRef& bag) {
  for (const auto& [member, property] : kFlags) bag.SetIfPresent(*property, source.*member);
  if (source.suppressAutoHyphens) {
    // The two properties have opposite senses, so only a flag that is present can be negated; an
    // absent one stays absent.
    bag.Set(paragraph::kAutoHyphenation, !*source.suppressAutoHyphens);
  }
  if (source.wordWrap) bag.Set(paragraph::kBreakAnywhere, !*source.wordWrap);
  if (source.spacing) ConvertSpacing(*source.spacing, bag);
  if (source.indentation) ConvertIndentation(*source.indentation, bag);
  if (source.borders) ConvertBorders(*source.borders, bag);
  if (source.textAlignment) {
    bag.SetIfPresent(paragraph::kTextAlignment, Lookup(kTextAlignments, *source.textAlignment));
  }
  if (source.outlineLevel) {
    // Levels move up by one: 0 is stored as 1 and 8 as 9. The highest int32_t stays as it is
    // instead of overflowing.
    bag.Set(paragraph::kOutlineLevel, Saturate<int32_t>(int64_t{*source.outlineLevel} + 1));
  }
  if (source.shading) {
    ConvertTextShading(*source.shading, paragraph::kShadingColor, paragraph::kShadingFill,
                       paragraph::kShadingPattern, bag);
  }
  if (source.justification) {
    // Without a direction the source counts as left to right. A direction without a justification
    // writes no alignment.
    ConvertAlignment(*source.justification, source.rightToLeft.value_or(false), bag);
  }
}

}  // namespace inlet
