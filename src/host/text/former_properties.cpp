/*
 * Works out which former properties, those of a bag's parent, still show through a formatting
 * change. While the style stays the same, the whole parent does. Once it changes, only the tabs of
 * a paragraph or the style of a run are left.
 */
#include "host/text/former_properties.h"

#include "platform/host/properties/paragraph.h"
#include "platform/host/properties/run.h"
#include "platform/host/styles.h"

namespace inlet::host {
namespace {

bool ChangesParagraphStyle(const lum::NPropertyBagRef& bag) {
  const lum::NPropertyBagRef former = bag.GetParentBag();
  INTxHostStyle* style = bag.Get(paragraph::kStyle);
  return former && style && style != former.Get(paragraph::kStyle);
}

// The caller must have made sure that there is a parent, which is not tested here. Gaining a first
// style counts as a change, unless it is the default paragraph font.
bool ChangesRunStyle(const lum::NPropertyBagRef& bag) {
  INTxHostStyle* style = bag.Get(run::kStyle);
  INTxHostStyle* former = bag.GetParentBag().Get(run::kStyle);
  if (!style || style == former) return false;
  return former || style->GetBuiltinIndex() != BuiltinStyle::DefaultParagraphFont;
}

lum::NPropertyBagRef KeepOnly(const lum::NPropertyBagRef& bag, const PropertyInfo& property) {
  lum::NPropertyBagRef kept = bag;
  bag.ForEachProperty([&](PropertyId id, PropertyValue) {
    if (id != property.id) kept.ClearProperty(id);
  });
  return kept;
}

}  // namespace

lum::NPropertyBagRef GetInheritedParagraphProperties(const lum::NPropertyBagRef& bag) {
  const lum::NPropertyBagRef former = bag.GetParentBag();
  return ChangesParagraphStyle(bag) ? KeepOnly(former, paragraph::kTabs) : former;
}

lum::NPropertyBagRef GetInheritedRunProperties(const lum::NPropertyBagRef& bag,
                                               const lum::NPropertyBagRef& paragraphBag) {
  lum::NPropertyBagRef former = bag.GetParentBag();
  // A new paragraph style cuts off the former run properties too, even if the run keeps its own
  // style.
  if (!former || (!ChangesRunStyle(bag) && !ChangesParagraphStyle(paragraphBag))) return former;
  return KeepOnly(former, run::kStyle);
}

}  // namespace inlet::host
