/*
 * Holds one style's definition and guards the relations between styles. A style's base is not a
 * field but an entry in its property bag, so SetPropertyBag also sets the base and checks it. A
 * companion is a character style that carries the run formatting of a style of another type; the
 * two point at each other. Next and link are one-way pointers.
 */
#include "host/styles/style.h"

#include "host/call_gate.h"
#include "platform/host/properties/paragraph.h"
#include "platform/host/properties/run.h"

namespace inlet::host {
namespace {

// Writes result even when style is null, so a caller's former pointer does not survive an E_FAIL.
HRESULT Give(Style* style, ComPtr<INTxHostStyle>& result) {
  result = style;
  return style ? S_OK : E_FAIL;
}

/// The plug-in has its own copy of each template, so their addresses say nothing.
bool FitsType(const lum::NPropertyBagRef& bag, StyleType type) {
  // Templates are told apart by their number of entries alone, so the run and paragraph templates
  // must differ in it. Every type but Character uses the paragraph one.
  const NPropertyBagTemplate& expected =
      type == StyleType::Character ? GetDefaultRunTemplate() : GetDefaultParagraphTemplate();
  return bag && bag.Template().entries.size() == expected.entries.size();
}

}  // namespace

const Style* Style::GetBase() const { return From(m_definition.bag.Get(paragraph::kStyle)); }

HRESULT Style::GetName(WStr& name) {
  ADMIT_CALL();
  name = m_definition.name;
  return S_OK;
}

HRESULT Style::SetFlags(StyleFlags flags) {
  ADMIT_CALL();
  m_definition.flags = flags;
  return S_OK;
}

HRESULT Style::SetFlag(StyleFlags flag, bool isOn) {
  // SetFlags has the ADMIT_CALL for this, so all the flag setters pass it once.
  return SetFlags(isOn ? m_definition.flags | flag : m_definition.flags & ~flag);
}

HRESULT Style::SetUIPriority(int32_t priority) {
  ADMIT_CALL();
  m_definition.uiPriority = priority;
  return S_OK;
}

HRESULT Style::SetShortcutKey(uint32_t key) {
  ADMIT_CALL();
  m_definition.shortcutKey = key;
  return S_OK;
}

HRESULT Style::GetPropertyBag(lum::NPropertyBagRef& bag) {
  ADMIT_CALL();
  bag = m_definition.bag;
  return bag ? S_OK : E_FAIL;
}

HRESULT Style::SetPropertyBag(const lum::NPropertyBagRef& bag) {
  ADMIT_CALL();
  if (!FitsType(bag, GetType())) return RefuseCall("a style's bag is of the wrong kind");
  INTxHostStyle* const base = bag.Get(paragraph::kStyle);
  // A base must be another style of the same type, and a companion may have none: it inherits
  // through its owner, whose chain FindInStyles walks. On refusal the old bag stays.
  if (base && (base == this || base->GetType() != GetType() || m_definition.owner)) {
    return RefuseCall("a style cannot have that base");
  }
  m_definition.bag = bag;
  return S_OK;
}

HRESULT Style::AttachRunProperties(INTxHostStyle& companion) {
  ADMIT_CALL();
  StyleDefinition& attached = From(&companion)->m_definition;
  // A companion belongs to one owner at most. Attaching it again to the same owner is allowed.
  if (GetType() == StyleType::Character || attached.type != StyleType::Character ||
      (attached.owner && attached.owner != this)) {
    return RefuseCall("a style cannot have that companion");
  }
  // The old companion is released before the new one gets its owner. When both are the same style,
  // the reverse order would leave it without one.
  if (m_definition.companion) m_definition.companion->m_definition.owner = nullptr;
  m_definition.companion = From(&companion);
  attached.owner = this;
  // Drops any base that the companion had, in keeping with the rule in SetPropertyBag.
  attached.bag.Remove(lum::kBagStyle);
  return S_OK;
}

HRESULT Style::GetRunProperties(ComPtr<INTxHostStyle>& style) {
  ADMIT_CALL();
  // Works from both ends: a companion gives its owner, any other style its companion. With
  // neither, the result is null and E_FAIL.
  return Give(m_definition.owner ? m_definition.owner : m_definition.companion, style);
}

HRESULT Style::SetNextStyle(INTxHostStyle& next) {
  ADMIT_CALL();
  if (GetType() != StyleType::Paragraph) return RefuseCall("only a paragraph style has a next");
  m_definition.next = From(&next);
  return S_OK;
}

HRESULT Style::SetLinkedStyle(INTxHostStyle& characterStyle) {
  ADMIT_CALL();
  if (GetType() != StyleType::Paragraph || characterStyle.GetType() != StyleType::Character) {
    return RefuseCall("a link joins a paragraph style and a character style");
  }
  // Changes this side only; the character style's isLinked is set by its own NotifyLinked.
  m_definition.link = From(&characterStyle);
  return S_OK;
}

HRESULT Style::GetLinkedStyle(ComPtr<INTxHostStyle>& style) {
  ADMIT_CALL();
  return Give(m_definition.link, style);
}

HRESULT Style::NotifyLinked() {
  ADMIT_CALL();
  if (GetType() != StyleType::Character) return RefuseCall("only a character style is linked to");
  m_definition.isLinked = true;
  return S_OK;
}

HRESULT Style::SetRegionBag(wml::TableRegion region, lum::NPropertyBagRef RegionBags::*slot,
                            const lum::NPropertyBagRef& bag) {
  ADMIT_CALL();
  if (GetType() != StyleType::Table || !bag) return RefuseCall("only a table style has regions");
  // The first bag for a region makes its entry, with the other three bags still null; later calls
  // fill in the same entry. The slot says which of the four is meant.
  m_definition.regions[region].*slot = bag;
  return S_OK;
}

HRESULT Style::SetConditionalRowBag(wml::TableRegion region, const lum::NPropertyBagRef& bag) {
  return SetRegionBag(region, &RegionBags::row, bag);
}

HRESULT Style::SetConditionalCellBag(wml::TableRegion region, const lum::NPropertyBagRef& bag) {
  return SetRegionBag(region, &RegionBags::cell, bag);
}

HRESULT Style::SetConditionalParagraphBag(wml::TableRegion region,
                                          const lum::NPropertyBagRef& bag) {
  return SetRegionBag(region, &RegionBags::paragraph, bag);
}

HRESULT Style::SetConditionalRunBag(wml::TableRegion region, const lum::NPropertyBagRef& bag) {
  return SetRegionBag(region, &RegionBags::run, bag);
}

HRESULT Style::Commit() {
  ADMIT_CALL();
  // Sets a mark and no more; the setters work the same before and after it.
  m_definition.isCommitted = true;
  return S_OK;
}

}  // namespace inlet::host
