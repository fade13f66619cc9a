/*
 * Collects the toggles of a run's character style, paragraph style and table style as bit masks,
 * combines them by exclusive or, and writes the result into the run where at least two of the
 * three give a value. The former properties in the run's parent bag go through the same steps. The
 * masks of a style are computed once and kept by its pointer, so a style must be complete before
 * it is first asked for.
 */
#include "formatting/styles/toggle_handle.h"

#include "formatting/styles/style_sheet_builder.h"
#include "formatting/styles/table_style_context.h"
#include "formatting/styles/table_style_entry.h"
#include "framework/dx_document.h"
#include "platform/host/properties/run.h"

namespace inlet {
namespace {

// The position in this array is the bit number in the masks, for reading as well as for writing
// back.
constexpr Property<Flag> kToggles[] = {run::kBold,      run::kComplexScriptBold,
                                       run::kItalic,    run::kComplexScriptItalic,
                                       run::kSmallCaps, run::kAllCaps,
                                       run::kStrike,    run::kDoubleStrike,
                                       run::kOutline,   run::kShadow,
                                       run::kEmboss,    run::kImprint,
                                       run::kHidden};

}  // namespace

NDxToggleHandle::Toggles::Toggles(const lum::NPropertyBagRef& bag) {
  if (!bag) return;
  for (size_t i = 0; i < std::size(kToggles); ++i) {
    if (const auto value = bag.Find(kToggles[i])) {
      // A toggle that is explicitly off sets its bit here but not in the values, which keeps it
      // apart from one that is not mentioned.
      given |= 1U << i;
      values |= static_cast<unsigned>(*value) << i;
    }
  }
}

void NDxToggleHandle::ResolveToggleProperties(const lum::NPropertyBagRef& paragraphBag,
                                              lum::NPropertyBagRef& runBag) {
  if (!runBag) return;
  const NTxTableStyleContext* table = FindCurrentTableStyleEntry(m_document);
  ResolveForBag(paragraphBag, runBag, table);
  if (lum::NPropertyBagRef former = runBag.GetParentBag()) {
    const lum::NPropertyBagRef formerParagraph = paragraphBag.GetParentBag();
    // When the paragraph has no former properties, its present ones also applied to the former
    // run.
    ResolveForBag(formerParagraph ? formerParagraph : paragraphBag, former, table);
    runBag.SetParentBag(former);
  }
}

void NDxToggleHandle::ResolveForBag(const lum::NPropertyBagRef& paragraphBag,
                                    lum::NPropertyBagRef& runBag,
                                    const NTxTableStyleContext* table) {
  const Toggles ofCharacter = GetStyleToggles(runBag.Get(run::kStyle));
  const Toggles ofTable = table ? Toggles(table->Text().runBag) : Toggles();
  // With neither of these two, at most the paragraph style gives toggles, and plain inheritance
  // yields the right result.
  if ((ofCharacter.given | ofTable.given) == 0) return;

  const Toggles ofParagraph = GetStyleToggles(GetParagraphStyle(paragraphBag));
  // A toggle is contested when two or three of the levels give it. The others are left to
  // inheritance.
  const unsigned contested = (ofCharacter.given & ofTable.given) |
                             (ofParagraph.given & (ofCharacter.given | ofTable.given));
  if (contested == 0) return;

  const Toggles defaults(m_document.GetStyleSheetBuilder().GetDefaultRunBag());
  // A level that does not give a toggle counts with the document default. With bold on in the
  // character and the paragraph style, a default of off gives 1 ^ 1 ^ 0 = 0, so bold is written as
  // off; a default of on gives 1 ^ 1 ^ 1 = 1.
  const unsigned values =
      ofCharacter.Or(defaults) ^ ofParagraph.Or(defaults) ^ ofTable.Or(defaults);
  lum::ForEachSlot(contested, [&](uint32_t i) {
    // A value set directly on the run outranks the styles and is kept.
    if (!runBag.Has(kToggles[i])) runBag.Set(kToggles[i], (values >> i & 1) != 0);
  });
}

NDxToggleHandle::Toggles NDxToggleHandle::GetStyleToggles(INTxHostStyle* style) {
  if (!style) return {};
  const auto [entry, isNew] = m_styleToggles.try_emplace(style);
  if (isNew) {
    StyleChains& chains = m_document.GetStyleSheetBuilder().GetStyleChains();
    entry->second = Toggles(style->GetType() == StyleType::Character ? chains.Of(style).bag
                                                                     : chains.RunBagOf(style));
  }
  return entry->second;
}

}  // namespace inlet
