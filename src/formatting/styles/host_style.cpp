/*
 * Wraps the host's style calls so that a null style or a failed call yields an empty answer, which
 * lets callers chain reads without checking each step. Most reads go through one helper; the base
 * style is instead read from the style's own bag.
 */
#include "formatting/styles/host_style.h"

#include "platform/host/properties/paragraph.h"

namespace inlet {
namespace {

template <class Answer>
Answer Ask(INTxHostStyle* style, HRESULT (INTxHostStyle::*question)(Answer&)) {
  Answer answer;
  // Returns a fresh value on failure, so nothing that a failed call may have written gets out.
  if (!style || Failed((style->*question)(answer))) return {};
  return answer;
}

}  // namespace

bool IsOfType(INTxHostStyle* style, StyleType type) { return style && style->GetType() == type; }

bool IsChangedByUser(INTxHostStyle* style) {
  return style && (style->Flags() & style_flag::kChanged) != 0;
}

WStr NameOf(INTxHostStyle* style) { return Ask(style, &INTxHostStyle::GetName); }

lum::NPropertyBagRef BagOf(INTxHostStyle* style) {
  return Ask<lum::NPropertyBagRef>(style, &INTxHostStyle::GetPropertyBag);
}

INTxHostStyle* BaseOf(INTxHostStyle* style) { return GetStyleReference(BagOf(style)); }

ComPtr<INTxHostStyle> LinkOf(INTxHostStyle* style) {
  return Ask(style, &INTxHostStyle::GetLinkedStyle);
}

ComPtr<INTxHostStyle> CompanionOf(INTxHostStyle* style) {
  // The host uses one call for both directions, from style to companion and back. The type check
  // here and its opposite in `OwnerOf` keep them apart.
  if (IsOfType(style, StyleType::Character)) return nullptr;
  return Ask(style, &INTxHostStyle::GetRunProperties);
}

ComPtr<INTxHostStyle> OwnerOf(INTxHostStyle* companion) {
  if (!IsOfType(companion, StyleType::Character)) return nullptr;
  return Ask(companion, &INTxHostStyle::GetRunProperties);
}

lum::NPropertyBagRef RunBagOf(INTxHostStyle* style) { return BagOf(CompanionOf(style).Get()); }

ComPtr<INTxHostStyle> FindStyle(INTxStyleSheet& sheet, WStrView name) {
  ComPtr<INTxHostStyle> style;
  if (Failed(sheet.FindStyleByName(name, style))) return nullptr;
  return style;
}

ComPtr<INTxHostStyle> FindStyle(INTxStyleSheet& sheet, BuiltinStyle index) {
  ComPtr<INTxHostStyle> style;
  // `None` must not reach the host as an index.
  if (!IsBuiltin(index) || Failed(sheet.GetStyleByIndex(index, style))) return nullptr;
  return style;
}

INTxHostStyle* GetStyleReference(const lum::NPropertyBagRef& bag) {
  return bag.Get(paragraph::kStyle);
}

void SetStyleRef(lum::NPropertyBagRef& bag, INTxHostStyle* style) {
  bag.Set(paragraph::kStyle, style);
}

}  // namespace inlet
