/*
 * Keeps what an import tells about a shape and answers from it, falling back on the shape's
 * transform or on empty defaults. Rarely used values sit in side records that the first write
 * makes; reads do not make them but return null, zero or a shared empty value. A rule record must
 * be bound to its shape before the shape takes it. Through that record's anchor the shape finds
 * its layout, which decides how its key is built.
 */
#include "host/drawing/shape.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/call_gate.h"
#include "host/drawing/layout.h"
#include "platform/host/properties/host_shape.h"
#include "platform/os/ensure.h"
#include "platform/os/saturate.h"
#include "values/twips.h"

namespace inlet::host {

HRESULT RuleInfo::BindShape(INTxHostShape& shape) {
  ADMIT_CALL();
  m_shape = &shape;
  return S_OK;
}

HRESULT RuleInfo::SetAnchor(INTxHostAnchor& anchor) {
  ADMIT_CALL();
  m_anchor = &anchor;
  return S_OK;
}

HRESULT RuleInfo::SetHorizontal(bool horizontal) {
  ADMIT_CALL();
  EditSettings().rule.horizontal = horizontal;
  return S_OK;
}

HRESULT RuleInfo::SetStandard(bool standard) {
  ADMIT_CALL();
  EditSettings().rule.standard = standard;
  return S_OK;
}

HRESULT RuleInfo::SetNoShade(bool noShade) {
  ADMIT_CALL();
  EditSettings().rule.noShade = noShade;
  return S_OK;
}

HRESULT RuleInfo::SetCustomValue(int32_t index, int32_t value) {
  ADMIT_CALL();
  constexpr int32_t kFirst = 3;
  // Indexes 3, 4 and 5 fill slots 0, 1 and 2. The check comes before EditSettings, so a refused
  // index makes no settings.
  if (index < kFirst || index >= kFirst + static_cast<int32_t>(CustomValues().size())) {
    return RefuseCall("no such custom value");
  }
  EditSettings().customValues[index - kFirst] = value;
  return S_OK;
}

RuleInfo::Settings& RuleInfo::EditSettings() { return Ensure(m_settings); }

const RuleInfo::Rule& RuleInfo::GetRule() const {
  static const Rule kNone;
  return m_settings ? m_settings->rule : kNone;
}

const RuleInfo::CustomValues& RuleInfo::GetCustomValues() const {
  static const CustomValues kNone;
  return m_settings ? m_settings->customValues : kNone;
}

HRESULT SizeInfo::SetSize(int32_t width, int32_t height) {
  ADMIT_CALL();
  m_size = {width, height};
  return S_OK;
}

Shape::Shape(drawing::ModelType type, INTxHostIdAllocator& ids, ShapeId id) : m_ids(ids) {
  setModelType(type);
  // A container takes no id here even when a new one is asked for, and with Later the allocator is
  // not called.
  if (id == ShapeId::New && type != drawing::ModelType::Container) setShapeId(ids.NewId());
}

Shape::Extras& Shape::EditExtras() { return Ensure(m_extras); }

const lum::NPropertyBagRef& Shape::GetHostProperties() const {
  static const lum::NPropertyBagRef kNone;
  return m_extras ? m_extras->hostProperties : kNone;
}

lum::NPropertyBagRef& Shape::EditHostProperties() {
  lum::NPropertyBagRef& properties = EditExtras().hostProperties;
  // The bag is made from the host's template at the first write, so a shape without host
  // properties carries none.
  if (!properties) properties = lum::NPropertyBagRef(GetHostShapeTemplate());
  return properties;
}

uint32_t Shape::GetProperty(PropertyId id) {
  const lum::NPropertyBagRef& properties = GetHostProperties();
  if (!properties) return 0;
  // A property that is not set reads as 0, just like one that was set to 0.
  const PropertyValue* value = properties.FindPropertyValue(id);
  return value ? static_cast<uint32_t>(*value) : 0;
}

HRESULT Shape::SetProperty(PropertyId id, uint32_t value) {
  ADMIT_CALL();
  constexpr PropertyId kPlainKind = 0xE;
  // The top four bits of an id tell its kind: 0xE0000001 passes, 0xC0000001 is refused.
  if (id >> 28 != kPlainKind) return RefuseCall("a shape keeps only plain values");
  return EditHostProperties().SetProperty(id, value);
}

HRESULT Shape::GetObject(ComPtr<IUnknown>& object) {
  ADMIT_CALL();
  OleObject* shown = GetHostObject();
  // A shape that shows no object still succeeds, with null as the answer.
  object = shown ? shown->Unknown() : nullptr;
  return S_OK;
}

drawing::AbstractShape* Shape::GetInnerGroup() {
  // A canvas keeps its inner group as its first child, which must be there before this is called,
  // since front() needs a list that is not empty.
  if (isCanvas()) return children().front();
  return isGroup() ? this : nullptr;
}

HRESULT Shape::SetName(WStrView name) {
  ADMIT_CALL();
  char16_t* text = m_shortName.data();
  // Sixteen characters still fit in place; seventeen take a block. The text has no closing zero,
  // so m_nameSize alone gives its end.
  if (name.size() > kNameInPlace) {
    m_longName = std::make_unique_for_overwrite<char16_t[]>(name.size());
    text = m_longName.get();
  } else {
    // GetName prefers the long block whenever there is one, so it must go, or the old long text
    // would be read with the new size.
    m_longName.reset();
  }
  std::ranges::copy(name, text);
  m_nameSize = static_cast<uint32_t>(name.size());
  // An empty name counts as a name too, which is why the size cannot tell whether one was set.
  m_hasName = true;
  return S_OK;
}

HRESULT Shape::SetShapeOrderEntry(int32_t entry) {
  ADMIT_CALL();
  EditExtras().shapeOrderEntry = entry;
  return S_OK;
}

HRESULT Shape::SetLineKind(LineKind kind) {
  ADMIT_CALL();
  EditExtras().lineKind = kind;
  return S_OK;
}

HRESULT Shape::SetRectValue(const ShapeRect& bounds) {
  ADMIT_CALL();
  EditExtras().bounds = bounds;
  return S_OK;
}

HRESULT Shape::GetRectValue(ShapeRect& bounds) {
  ADMIT_CALL();
  const drawing::Point offset = properties().offset.value_or(drawing::Point{});
  const drawing::Size size = properties().size.value_or(drawing::Size{});
  const ShapeRect* own = GetBounds();
  // Bounds that were set win whole over the transform. Otherwise right and bottom are converted
  // from the sums in EMU, not added up from converted parts, and a missing offset or size counts
  // as zero.
  bounds = own ? *own
               : ShapeRect{EmuToTwips(offset.x), EmuToTwips(offset.y),
                           EmuToTwips(offset.x + size.width), EmuToTwips(offset.y + size.height)};
  return S_OK;
}

HRESULT Shape::SetRuleInfo(INTxHostRuleInfo& info) {
  ADMIT_CALL();
  auto& record = static_cast<RuleInfo&>(info);
  // BindShape has to come first: a record that is still unbound is refused as well. The cast
  // before it relies on each record being the host's own RuleInfo.
  if (!record.IsBoundTo(*this)) return RefuseCall("the record is bound to another shape");
  m_ruleInfo = &record;
  return S_OK;
}

HRESULT Shape::SetStringProperty(PropertyId id, WStrView text) {
  ADMIT_CALL();
  if (KindOf(id) != ValueKind::Block) return RefuseCall("not a text of a shape");
  const auto block = lum::CreateRefCountedString(text);
  return EditHostProperties().SetProperty(id, reinterpret_cast<PropertyValue>(block.Get()));
}

HRESULT Shape::SetSizeInfo(INTxHostSizeInfo& info) {
  ADMIT_CALL();
  // The size is copied, so a later SetSize on the record does not reach the shape.
  m_importedSize = static_cast<SizeInfo&>(info).GetSize();
  return S_OK;
}

WStr Shape::downRevKey() const {
  std::vector<int64_t> state;
  if (const Layout* layout = GetLayout()) {
    state = {layout->Find(LayoutProperty::HorizontalPosition).value_or(0),
             layout->Find(LayoutProperty::VerticalPosition).value_or(0), layout->GetExtent().width,
             layout->GetExtent().height};
  } else {
    // A shape inside a group is placed by its whole transform.
    const drawing::ShapeProperties& own = properties();
    const drawing::Point offset = own.offset.value_or(drawing::Point{});
    const drawing::Size size = own.size.value_or(drawing::Size{});
    // Seven numbers instead of four, with rounded EMU and flips as 0 or 1: offset 10.4 and 20,
    // size 300 by 400, no rotation and a horizontal flip give "10,20,300,400,0,1,0".
    state = {Saturate<int64_t>(std::round(offset.x)),
             Saturate<int64_t>(std::round(offset.y)),
             Saturate<int64_t>(std::round(size.width)),
             Saturate<int64_t>(std::round(size.height)),
             own.rotation.value_or(drawing::Angle{}).value,
             own.flipHorizontal.value_or(false),
             own.flipVertical.value_or(false)};
  }
  std::string key;
  for (const int64_t value : state) key += (key.empty() ? "" : ",") + std::to_string(value);
  return FromUtf8(key);
}

const Layout* Shape::GetLayout() const {
  // Null without a record, and also when the record has no anchor yet. The cast needs the anchor
  // to be a Layout, so no other kind of anchor may be set on a record.
  return m_ruleInfo ? static_cast<const Layout*>(m_ruleInfo->GetAnchor()) : nullptr;
}

}  // namespace inlet::host
