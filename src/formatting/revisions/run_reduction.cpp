/*
 * Cuts a run's tracked formatting change down to its differences, resolving each side in the
 * context of its own paragraph. Values are compared only when the character style and the
 * paragraph style are both unchanged; the style itself is reduced in every case. When the
 * comparison was made, the change is then finished, and the revision record is restored if an
 * insertion or deletion still needs it.
 */
#include "formatting/properties/color.h"
#include "formatting/revisions/change_attributes.h"
#include "formatting/revisions/change_reducer.h"
#include "formatting/revisions/change_reduction.h"
#include "formatting/styles/effective_value.h"
#include "formatting/styles/sheet/bag_comparison.h"
#include "formatting/styles/style_references.h"
#include "platform/host/properties/run.h"

namespace inlet {
namespace {

using namespace run;

// Counted in twentieths of a point: 10.5 times 20 is 210.
constexpr int32_t kFallbackFontSize = 210;  // 10.5 points

/// No style and "Default Paragraph Font" come to the same.
bool IsPlain(INTxHostStyle* style) {
  return !style || style->GetBuiltinIndex() == BuiltinStyle::DefaultParagraphFont;
}

bool HasSameRunStyleAsFormer(const lum::NPropertyBagRef& paragraphBag,
                             const lum::NPropertyBagRef& bag) {
  // Without a paragraph bag there is no context to resolve values in, so nothing is compared.
  if (!paragraphBag) return false;
  INTxHostStyle* style = bag.Get(kStyle);
  INTxHostStyle* formerStyle = bag.GetParentBag().Get(kStyle);
  // A run that went from no style to "Default Paragraph Font" still passes, although the two
  // pointers differ.
  if (style != formerStyle && !(IsPlain(style) && IsPlain(formerStyle))) return false;

  const lum::NPropertyBagRef formerParagraph = paragraphBag.GetParentBag();
  const auto* paragraphStyle = paragraphBag.Get(lum::kBagStyle);
  // A paragraph with no tracked change of its own, or with no style, counts as unchanged.
  return !formerParagraph || !paragraphStyle ||
         paragraphStyle == formerParagraph.Get(lum::kBagStyle);
}

void ReduceValues(NTxDocumentImporter& importer, const lum::NPropertyBagRef& paragraphBag,
                  lum::NPropertyBagRef& bag) {
  // Binds a paragraph to the lookup, so that a run value missing from the bag can be resolved
  // through that paragraph.
  const auto findIn = [&](const lum::NPropertyBagRef& paragraph) {
    return std::bind_front(FindRunValue, std::ref(importer), paragraph);
  };
  const lum::NPropertyBagRef formerParagraph = paragraphBag.GetParentBag();
  // The former side looks through the former paragraph if there is one. Otherwise both sides share
  // the current paragraph, and only the run's own change can make a difference.
  ChangeReducer reducer(bag, findIn(formerParagraph ? formerParagraph : paragraphBag),
                        findIn(paragraphBag));

  reducer.Reduce({kFontHint, kAsciiFont, kComplexScriptFont, kEastAsianFont, kHighAnsiFont});
  reducer.Reduce({kBold, kComplexScriptBold, kItalic, kComplexScriptItalic, kSmallCaps, kAllCaps,
                  kStrike, kDoubleStrike, kOutline, kShadow, kEmboss, kImprint, kHidden});
  reducer.Reduce({kRightToLeft, kSnapToGrid, kSpacing, kScale, kKerning, kPosition, kFitTextWidth,
                  kVerticalAlignment, kEastAsianLayout});
  reducer.Reduce({kUnderline, kUnderlineStyle, kBorderStyle, kBorderWidth, kShadingPattern,
                  kEmphasisMark, kComplexScriptLanguage, kEastAsianLanguage, kLanguage});
  reducer.Reduce(kFontSize, kFallbackFontSize);
  reducer.Reduce(kComplexScriptFontSize, kFallbackFontSize);
  for (const auto& color : {kColor, kUnderlineColor, kBorderColor, kShadingColor}) {
    reducer.Reduce(color, AutoColorRecord(AutoColor::Foreground));
  }
  reducer.Reduce(kHighlight, AutoColorRecord(AutoColor::NoHighlight));
  reducer.Reduce(kShadingFill, AutoColorRecord(AutoColor::Background));
  for (const PropertyId effect : {kTextFill.id, kReflectionEffect.id, kGlowEffect.id,
                                  kShadowEffect.id, kTextOutline.id, kShape3D.id, kScene3D.id}) {
    // Effects are objects, so they are compared by AreObjectsEqual, with 0 standing for no effect.
    reducer.NormalizeAgainstFormer(effect, /*fallback=*/0, AreObjectsEqual);
  }
}

void ReduceStyle(NTxDocumentImporter& importer, lum::NPropertyBagRef& bag) {
  INTxHostStyle* formerStyle = bag.GetParentBag().Get(kStyle);
  if (INTxHostStyle* style = bag.Get(kStyle)) {
    // The same style on both sides is no difference, while a different one stays in the bag.
    if (style == formerStyle) bag.Remove(kStyle);
  } else if (!IsPlain(formerStyle)) {
    // The run has dropped a real style. Naming the default one makes that visible, where an absent
    // style would read as no change.
    SetHostStyleIndex(importer, BuiltinStyle::DefaultParagraphFont, bag);
  }
}

/// A tracked insertion or deletion shares its record with the formatting change, and outlives it.
void FinishRunChange(lum::NPropertyBagRef& bag) {
  // Has to be read before FinishChange, which may take the whole record out of the bag.
  RevisionRecord rest = ReadRunRevisionRecord(bag);
  rest.formatChange = {};
  const bool hasRest = rest.insertion.author != kNoAuthor || rest.deletion.author != kNoAuthor;
  // Only the insertion and deletion go back, since the format part was cleared above. With no
  // author for either, nothing is restored.
  if (FinishChange(bag, kRevision) && hasRest) bag.Set(kRevision, rest);
}

}  // namespace

void NormalizeRunDirectFormatting(NTxDocumentImporter& importer,
                                  const lum::NPropertyBagRef& paragraphBag,
                                  lum::NPropertyBagRef& bag) {
  if (!bag.Get(lum::kParentBag)) return;

  // Across a change of style nothing is compared, so an empty bag says nothing about the change.
  const bool isComparable = HasSameRunStyleAsFormer(paragraphBag, bag);
  if (isComparable) ReduceValues(importer, paragraphBag, bag);
  // Comes after both the comparison and ReduceValues, because it may remove or replace the style
  // that they read.
  ReduceStyle(importer, bag);
  if (isComparable) FinishRunChange(bag);
}

}  // namespace inlet
