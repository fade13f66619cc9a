/*
 * Answers what a parsed shape states, falling back to its shape type for many values, and hands
 * out the item that a picture holds. Attributes go through a presence bit, so a stated false or 0
 * differs from an unstated one; child records go by a null pointer, and handles and adjustments by
 * an empty list. The fallback reads the type's stored members directly, so a type's own type is
 * never consulted. The getters change nothing, whereas the two Detach methods empty the picture
 * they are called on.
 */
#include "platform/lum/vml/shape.h"

#include <algorithm>

#include "platform/lum/vml/picture.h"
#include "platform/os/ensure.h"
#include "platform/os/enum_map.h"

namespace inlet::vml {
namespace {

/// The preset of an element that names none, and of one whose type names none.
constexpr EnumMap<ShapeCatalog, int32_t> kElementSpts{
    {ShapeCatalog::Rect, 1}, {ShapeCatalog::RoundRect, 2}, {ShapeCatalog::Oval, 3},
    {ShapeCatalog::Arc, 19}, {ShapeCatalog::Line, 20},     {ShapeCatalog::Image, 75}};

constexpr double kDefaultCoordSize = 1000;

constexpr std::u16string_view kIndexPrefixes[] = {u"_x0000_s", u"_x0000_i"};

/// The number after "_x0000_s" or "_x0000_i", saturated into 32 bits.
std::optional<uint32_t> IndexOf(WStrView id) {
  if (id.size() <= kIndexPrefixes[0].size()) return std::nullopt;  // no room for a number
  for (const std::u16string_view prefix : kIndexPrefixes) {
    // The prefix may stand anywhere in the id, but only its first occurrence is tried. With both
    // prefixes numbered, "_x0000_s" wins even if it comes later.
    const size_t at = id.find(prefix);
    if (at == WStrView::npos) continue;
    size_t i = at + prefix.size();
    if (i >= id.size() || id[i] < u'0' || id[i] > u'9') continue;
    uint64_t number = 0;
    for (; i < id.size() && id[i] >= u'0' && id[i] <= u'9'; ++i) {
      // Clamping at each digit keeps the product far below the 64-bit limit: "_x0000_s5000000000"
      // gives 4294967295. Text after the digits is ignored.
      number = std::min<uint64_t>(number * 10 + (id[i] - u'0'), UINT32_MAX);
    }
    return static_cast<uint32_t>(number);
  }
  return std::nullopt;
}

}  // namespace

bool NVmlShape::TestMasker(ShapeMasker masker) const {
  const auto bit = static_cast<size_t>(masker);
  return m_attributes.present.test(bit) ||
         (m_shapeType && m_shapeType->m_attributes.present.test(bit));
}

// If neither side states the attribute, the shape's own record is returned, so the caller gets the
// member's initial value. Only TestMasker tells that from a stated one.
const NVmlAttributes& NVmlShape::Pick(ShapeMasker masker) const {
  const auto bit = static_cast<size_t>(masker);
  if (m_attributes.present.test(bit) || !m_shapeType) return m_attributes;
  return m_shapeType->m_attributes.present.test(bit) ? m_shapeType->m_attributes : m_attributes;
}

int32_t NVmlShape::Spt() const {
  // A stated spt of 0 is kept; the element's preset serves only when none is stated, so a bare
  // Rect gives 1 and a bare Shape 0.
  if (TestMasker(ShapeMasker::Spt)) return Pick(ShapeMasker::Spt).spt;
  return Lookup(kElementSpts, m_catalog).value_or(0);
}

uint32_t NVmlShape::IndexId() const {
  // A number of 0 found here is final too; the id is tried only if the spid yields no number.
  if (const auto index = IndexOf(m_spid)) return *index;
  return IndexOf(m_id).value_or(0);
}

const NVmlShape::Extras& NVmlShape::GetExtras() const {
  static const Extras kNone;
  return m_extras ? *m_extras : kNone;
}

NVmlShape::Extras& NVmlShape::EditExtras() { return Ensure(m_extras); }

NVmlPoint NVmlShape::CoordOrigin() const {
  return GetExtras().coordOrigin.value_or(
      NVmlPoint{{0, lum::LengthUnit::Number}, {0, lum::LengthUnit::Number}});
}

NVmlPoint NVmlShape::CoordSize() const {
  NVmlPoint size = GetExtras().coordSize.value_or(NVmlPoint{});
  // A size of 0 or below would be divided by.
  for (lum::MUnit* axis : {&size.x, &size.y}) {
    // Each axis is replaced alone: (0, 500) becomes (1000, 500). The negated test catches NaN as
    // well.
    if (!(axis->value > 0)) *axis = {kDefaultCoordSize, lum::LengthUnit::Number};
  }
  return size;
}

// A record is taken whole, never merged: an own fill that states only a colour hides the type's
// opacity. The return type is deduced, so both templates must be defined above the getters that
// call them.
template <class Held>
auto NVmlShape::OwnOrType(Held NVmlShape::*member) const {
  using Record = const typename Held::element_type*;
  const Record own = (this->*member).get();
  if (own || !m_shapeType) return own;
  // The cast adds const where the holder points to a mutable record, so that both returns deduce
  // one type.
  return Record((m_shapeType.get()->*member).get());
}

template <class Held>
auto NVmlShape::OwnOrType(Held Extras::*member) const {
  using Record = const typename Held::element_type*;
  const Record own = m_extras ? (m_extras.get()->*member).get() : nullptr;
  if (own || !m_shapeType || !m_shapeType->m_extras) return own;
  return Record((m_shapeType->m_extras.get()->*member).get());
}

const NVmlShapeStyle* NVmlShape::Style() const { return OwnOrType(&NVmlShape::m_style); }
const NVmlOrvAnchorInfo* NVmlShape::OrvAnchorInfo() const {
  return OwnOrType(&NVmlShape::m_anchorInfo);
}
const NVmlOrvTextBox* NVmlShape::OrvTextBox() const { return OwnOrType(&NVmlShape::m_textBox); }
const NVmlFill* NVmlShape::Fill() const { return OwnOrType(&Extras::fill); }
const NVmlStroke* NVmlShape::Stroke() const { return OwnOrType(&Extras::stroke); }
const NVmlShadow* NVmlShape::Shadow() const { return OwnOrType(&Extras::shadow); }
const NVmlTextPath* NVmlShape::TextPath() const { return OwnOrType(&Extras::textPath); }
const NVmlImageData* NVmlShape::ImageData() const { return OwnOrType(&Extras::imageData); }
const NVmlPath* NVmlShape::Path() const { return OwnOrType(&Extras::path); }
const NVmlFormulas* NVmlShape::Formulas() const { return OwnOrType(&Extras::formulas); }
const NVmlLock* NVmlShape::Lock() const { return OwnOrType(&Extras::lock); }

const std::vector<NVmlHandle>& NVmlShape::Handles() const {
  const auto& own = GetExtras().handles;
  return own.empty() && m_shapeType ? m_shapeType->GetExtras().handles : own;
}

const std::vector<int32_t>& NVmlShape::Adjustments() const {
  const auto& own = GetExtras().adjustments;
  // The own list replaces the type's entirely: one own value against three of the type gives a
  // list of one.
  return own.empty() && m_shapeType ? m_shapeType->GetExtras().adjustments : own;
}

std::shared_ptr<NVmlShape> NVmlPictureData::GetShapePtr() const {
  const auto* shape = std::get_if<std::shared_ptr<NVmlShape>>(&m_item);
  return shape ? *shape : nullptr;
}

std::unique_ptr<NVmlOleData> NVmlPictureData::DetachOle() {
  auto* ole = std::get_if<std::unique_ptr<NVmlOleData>>(&m_item);
  // The variant keeps its alternative with a null pointer inside, so a second call returns null.
  return ole ? std::move(*ole) : nullptr;
}

std::unique_ptr<NVmlCtrolData> NVmlPictureData::DetachCtrol() {
  auto* control = std::get_if<std::unique_ptr<NVmlCtrolData>>(&m_item);
  return control ? std::move(*control) : nullptr;
}

}  // namespace inlet::vml
