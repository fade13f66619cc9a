/*
 * Cuts a paragraph's tracked formatting change down to what differs from the former bag. Values,
 * indents and list membership are compared as they resolve through styles, and only when both bags
 * name the same style; tabs are compared as the bags' own values in either case. Each step edits
 * the one bag in place, so later steps see what earlier ones wrote, and the finishing call has to
 * come last.
 */
#include "formatting/properties/border.h"
#include "formatting/properties/color.h"
#include "formatting/revisions/change_reducer.h"
#include "formatting/revisions/change_reduction.h"
#include "formatting/styles/effective_value.h"
#include "platform/host/lists.h"
#include "platform/host/properties/paragraph.h"

namespace inlet {
namespace {

using namespace paragraph;

constexpr int32_t kBodyTextLevel = 10;
constexpr TabRecord kUnusedTabStop{TabAlignment{6}, 1, 1, 24};

bool HasSameStyleAsFormer(const lum::NPropertyBagRef& bag) {
  return bag.Get(lum::kBagStyle) == bag.GetParentBag().Get(lum::kBagStyle);
}

/// In the paragraph properties of the bag's list level, which the host's list keeps alive.
const PropertyValue* FindListLevelParagraphValue(NTxDocumentImporter& importer,
                                                 const lum::NPropertyBagRef& bag, PropertyId id) {
  // No list found and an explicit null list both end the search here.
  INTxHostList* list = GetEffectivePropertyValue(importer, bag, kList).value_or(nullptr);
  if (!list) return nullptr;
  const int32_t index =
      GetEffectivePropertyValue(importer, bag, kListLevel).value_or(bag.Get(kListLevel));
  NTxListLevelRecord level;
  // The span holds one record, so only the level at index is fetched. A level that the list
  // refuses counts as having no value.
  if (Failed(list->GetLevels(index, {&level, 1}))) return nullptr;
  return level.paragraphBag.FindPropertyValue(id);
}

// The order sets the precedence: the paragraph's own value, then its list level's, then the
// styles'. With no own left indent, 420 in the list level and 0 in the style, the result is 420.
const PropertyValue* FindParagraphValue(NTxDocumentImporter& importer,
                                        const lum::NPropertyBagRef& bag, PropertyId id) {
  if (const PropertyValue* own = bag.FindPropertyValue(id)) return own;
  if (const PropertyValue* listed = FindListLevelParagraphValue(importer, bag, id)) return listed;
  return FindEffectiveValue(importer, bag, id);
}

void ReduceValues(ChangeReducer& reducer) {
  reducer.Reduce({kPageBreakBefore,    kKeepWithNext,
                  kKeepLines,          kSuppressLineNumbers,
                  kBreakAnywhere,      kAdjustRightIndent,
                  kSnapToGridCopy,     kCompressPunctuation,
                  kHangingPunctuation, kKinsoku,
                  kAutoSpaceLatin,     kAutoSpaceNumbers,
                  kContextualSpacing,  kRightToLeft,
                  kAutoSpaceBefore,    kLinesBefore,
                  kSpaceBefore,        kAutoSpaceAfter,
                  kLinesAfter,         kSpaceAfter,
                  kLineSpacing,        kTextAlignment,
                  kAlignment,          kLogicalAlignment,
                  kShadingPattern,     kDropCap});
  // These calls name a value to fall back on, where the list above names none. Body text has no
  // outline level of its own, so 10 stands in for it.
  reducer.Reduce(kOutlineLevel, kBodyTextLevel);
  reducer.Reduce(kWidowControl, false);
  reducer.Reduce(kAutoHyphenation, true);
  reducer.Reduce(kShadingColor, AutoColorRecord(AutoColor::Foreground));
  reducer.Reduce(kShadingFill, AutoColorRecord(AutoColor::Background));
  for (const auto& side : {kTopBorder, kLeftBorder, kBottomBorder, kRightBorder, kBetweenBorder}) {
    reducer.Reduce(side, InitialBorder());
  }
}

// Needs a reducer of its own on the same bag, because its lookup also asks the list level. The
// caller's reducer would overlook indents that come from numbering.
void ReduceIndents(NTxDocumentImporter& importer, lum::NPropertyBagRef& bag) {
  const auto find = std::bind_front(FindParagraphValue, std::ref(importer));
  ChangeReducer(bag, find, find)
      .Reduce({kLeftIndentChars, kLeftIndentCopy, kLeftIndent, kRightIndentChars, kRightIndentCopy,
               kRightIndent, kFirstLineIndentChars, kFirstLineIndentCopy, kFirstLineIndent});
}

void ReduceList(NTxDocumentImporter& importer, lum::NPropertyBagRef& bag, ChangeReducer& reducer) {
  const auto former = GetEffectivePropertyValue(importer, bag.GetParentBag(), kList);
  // With no former list to be found there is nothing to compare, and the bag stays as it is.
  if (!former) return;
  const auto current = GetEffectivePropertyValue(importer, bag, kList);
  if (!current) {
    // The paragraph has left its list. An explicit null records that; if the former list was
    // itself null, nothing has changed.
    if (*former) bag.Set(kList, nullptr);
  } else if (*current == *former) {
    // In the same list only the level can differ.
    reducer.Reduce({kListLevel});
  } else if (bag.GetParentBag().Has(kList) && !bag.Has(kList)) {
    // The former named its list directly while the current one is merely inherited, so the
    // inherited list and its level are written out to state the change.
    bag.Set(kList, *current);
    bag.Set(kListLevel,
            GetEffectivePropertyValue(importer, bag, kListLevel).value_or(bag.Get(kListLevel)));
  }
}

void ReduceTabs(lum::NPropertyBagRef& bag) {
  TabTable noTabs;
  // Fills every slot up to the capacity, so that no stop is left at its default.
  for (int i = 0; i < TabTable::kCapacity; ++i) noTabs.stops[i] = kUnusedTabStop;
  if (bag.Has(kTabs)) {
    ChangeReducer(bag, FindOwnValue, FindOwnValue).Reduce(kTabs, noTabs);
  } else if (bag.GetParentBag().Has(kTabs)) {
    // The former had tabs and the new bag has none; the empty table says that they were cleared.
    bag.Set(kTabs, noTabs);
  }
}

}  // namespace

void NormalizeParagraphDirectFormatting(NTxDocumentImporter& importer, lum::NPropertyBagRef& bag) {
  if (!bag.Get(lum::kParentBag)) return;

  // Under different styles the values stay whole and the style stays in the bag.
  if (HasSameStyleAsFormer(bag)) {
    const auto find = std::bind_front(FindEffectiveValue, std::ref(importer));
    ChangeReducer reducer(bag, find, find);
    ReduceValues(reducer);
    // Runs before ReduceList, which may write another list or level into the bag and so alter the
    // indents found through it.
    ReduceIndents(importer, bag);
    ReduceList(importer, bag, reducer);
    bag.Remove(lum::kBagStyle);
  }
  ReduceTabs(bag);
  FinishChange(bag, kChange);
}

}  // namespace inlet
