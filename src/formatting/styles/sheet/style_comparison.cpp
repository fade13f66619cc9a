/*
 * Compares a host style's bags with those of the host's default sheet or of an imported
 * definition, and stops at the first difference. A missing run bag is read in two ways: against
 * the defaults it counts as a match, against an imported paragraph style as a difference. The
 * import relies on the first check before it overwrites a built-in style, and on the others before
 * it maps an imported style to the user's version.
 */
#include "formatting/styles/sheet/style_comparison.h"

#include "formatting/styles/host_style.h"
#include "formatting/styles/sheet/bag_comparison.h"
#include "platform/host/document.h"

namespace inlet {
namespace {

bool AreStylePropertiesEqual(INTxHostStyle& a, INTxHostStyle& b) {
  if (!ArePropertyBagsEqual(BagOf(&a), BagOf(&b), BagKind::Paragraph)) return false;
  const lum::NPropertyBagRef runsOfA = RunBagOf(&a);
  const lum::NPropertyBagRef runsOfB = RunBagOf(&b);
  return !runsOfA || !runsOfB || ArePropertyBagsEqual(runsOfA, runsOfB, BagKind::Run);
}

bool IsStyleEqualToDefault(INTxHostDocument& document, INTxHostStyle& style) {
  ComPtr<INTxHostApplication> application;
  ComPtr<INTxStyleSheet> defaults;
  // If the defaults cannot be reached, the style counts as changed, so the import leaves its
  // properties alone.
  if (Failed(document.GetApplication(application)) || !application) return false;
  if (Failed(application->GetDefaultStyles(defaults)) || !defaults) return false;
  const auto original = FindStyle(*defaults, style.GetBuiltinIndex());
  return !original || AreStylePropertiesEqual(style, *original);
}

/// An empty bag differs from any other, even from one that holds only default values.
bool DoBagsDiffer(const lum::NPropertyBagRef& a, const lum::NPropertyBagRef& b, BagKind kind) {
  // The emptiness test is needed because ArePropertyBagsEqual lets a border on only one side pass:
  // an empty bag and one with just a border would otherwise count as equal.
  return lum::IsPropertyBagEmpty(a) != lum::IsPropertyBagEmpty(b) ||
         !ArePropertyBagsEqual(a, b, kind);
}

}  // namespace

bool IsBuiltinStyleUnchanged(INTxHostDocument& document, INTxHostStyle& style) {
  const BuiltinStyle index = style.GetBuiltinIndex();
  if (!IsBuiltin(index)) return false;
  if (index == BuiltinStyle::Normal ? document.QueryStyleZeroState() : IsChangedByUser(&style)) {
    return false;
  }
  return IsStyleEqualToDefault(document, style);
}

bool DoStylePropsDiffer(INTxHostStyle& style, const lum::NPropertyBagRef& paragraphBag,
                        const lum::NPropertyBagRef& runBag) {
  if (DoBagsDiffer(BagOf(&style), paragraphBag, BagKind::Paragraph)) return true;
  const lum::NPropertyBagRef ownRunBag = RunBagOf(&style);
  return !ownRunBag || !runBag || DoBagsDiffer(ownRunBag, runBag, BagKind::Run);
}

bool DoesStyleRunBagDiffer(INTxHostStyle& style, const lum::NPropertyBagRef& runBag) {
  const lum::NPropertyBagRef bag = BagOf(&style);
  return !bag || !ArePropertyBagsEqual(bag, runBag, BagKind::Run);
}

}  // namespace inlet
