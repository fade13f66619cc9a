/*
 * Records how a shape is placed: numbered properties, extent, offset, effect extents and wrap
 * polygon. Only properties that were set take a slot; they lie without gaps in the order that
 * SlotOf gives, and m_isSet has one bit for each. The values start in m_inPlace and move to
 * m_spilled when that is full.
 */
#include "host/drawing/layout.h"

#include <algorithm>

#include "host/call_gate.h"
#include "platform/lum/drawing/abstract_shape.h"

namespace inlet::host {

HRESULT Layout::SetProperty(LayoutProperty id, int32_t value, LayoutChange /*change*/) {
  ADMIT_CALL();
  // Store does not check the id, so a bad one must be stopped here before it becomes a bit number.
  if (static_cast<size_t>(id) >= kLayoutPropertyCount) return RefuseCall("no such layout property");
  Store(id, value);
  return S_OK;
}

HRESULT Layout::SetWrapPolygon(std::span<const WrapPoint> points) {
  ADMIT_CALL();
  m_wrapPolygon = std::make_unique<std::vector<WrapPoint>>(points.begin(), points.end());
  return S_OK;
}

HRESULT Layout::AttachShape(INTxHostShape& shape) {
  ADMIT_CALL();
  // A layout takes one shape and keeps it; a second one is refused, and so is a shape that is a
  // child of another.
  if (m_shape || shape.GetDrawingShape().isChild()) return RefuseCall("the shape cannot be placed");
  m_shape = &shape;
  return S_OK;
}

HRESULT Layout::GetAnchor(ComPtr<INTxHostAnchor>& anchor) {
  ADMIT_CALL();
  anchor = this;
  return S_OK;
}

HRESULT Layout::SetPosition(int32_t left, int32_t top) {
  ADMIT_CALL();
  Store(LayoutProperty::HorizontalPosition, left);
  Store(LayoutProperty::VerticalPosition, top);
  return S_OK;
}

HRESULT Layout::SetLeft(int32_t left) {
  ADMIT_CALL();
  Store(LayoutProperty::HorizontalPosition, left);
  return S_OK;
}

HRESULT Layout::SetTop(int32_t top) {
  ADMIT_CALL();
  Store(LayoutProperty::VerticalPosition, top);
  return S_OK;
}

HRESULT Layout::SetOffset(int32_t x, int32_t y) {
  ADMIT_CALL();
  m_offset = Point{x, y};
  return S_OK;
}

HRESULT Layout::PrepareWidth() {
  ADMIT_CALL();
  // The percentage and what it relates to go together; Find then gives no value for either.
  Remove(LayoutProperty::WidthPercent);
  Remove(LayoutProperty::WidthRelativeTo);
  return S_OK;
}

HRESULT Layout::PrepareHeight() {
  ADMIT_CALL();
  Remove(LayoutProperty::HeightPercent);
  Remove(LayoutProperty::HeightRelativeTo);
  return S_OK;
}

HRESULT Layout::SetWidth(int32_t width, LayoutChange /*change*/) {
  ADMIT_CALL();
  m_extent.width = width;
  return S_OK;
}

HRESULT Layout::SetHeight(int32_t height, LayoutChange /*change*/) {
  ADMIT_CALL();
  m_extent.height = height;
  return S_OK;
}

HRESULT Layout::SetEffectExtentLeft(int32_t reach) {
  ADMIT_CALL();
  EditEffectExtent().left = reach;
  return S_OK;
}

HRESULT Layout::SetEffectExtentTop(int32_t reach) {
  ADMIT_CALL();
  EditEffectExtent().top = reach;
  return S_OK;
}

HRESULT Layout::SetEffectExtentRight(int32_t reach) {
  ADMIT_CALL();
  EditEffectExtent().right = reach;
  return S_OK;
}

HRESULT Layout::SetEffectExtentBottom(int32_t reach) {
  ADMIT_CALL();
  EditEffectExtent().bottom = reach;
  return S_OK;
}

const std::vector<WrapPoint>& Layout::GetWrapPolygon() const {
  // One shared empty list lets the method return a reference even when no polygon was set.
  static const std::vector<WrapPoint> kNone;
  return m_wrapPolygon ? *m_wrapPolygon : kNone;
}

std::optional<int32_t> Layout::Find(LayoutProperty id) const {
  const auto index = static_cast<size_t>(id);
  if (index >= kLayoutPropertyCount || !IsSet(index)) return std::nullopt;
  return Values()[SlotOf(index)];
}

void Layout::Store(LayoutProperty id, int32_t value) {
  const auto index = static_cast<size_t>(id);
  const size_t slot = SlotOf(index);
  if (IsSet(index)) {
    Values()[slot] = value;
    return;
  }
  const size_t count = std::popcount(m_isSet);
  // The test of m_spilled matters after a removal: the count can come back to kValuesInPlace, and
  // a second copy would write the old in-place values over the current ones.
  if (count == kValuesInPlace && !m_spilled) {
    m_spilled = std::make_unique<AllValues>();
    std::ranges::copy(m_inPlace, m_spilled->begin());
  }
  int32_t* values = Values();
  // Opens a gap at the slot: with 10 and 30 stored and 20 due in slot 1, 30 moves up first. The
  // ranges overlap, so the copy must run from the back.
  std::copy_backward(values + slot, values + count, values + count + 1);
  values[slot] = value;
  m_isSet |= uint32_t{1} << index;
}

void Layout::Remove(LayoutProperty id) {
  const auto index = static_cast<size_t>(id);
  if (!IsSet(index)) return;
  int32_t* values = Values();
  // Closes the gap: taking slot 1 out of 10, 20, 30 leaves 10, 30. The bit is cleared afterwards,
  // because the count of bits marks the end of the old values.
  std::copy(values + SlotOf(index) + 1, values + std::popcount(m_isSet), values + SlotOf(index));
  m_isSet &= ~(uint32_t{1} << index);
}

bool Layout::IsLocked(drawing::ShapeLock lock) const {
  // Without a shape, or when the shape does not state this lock, the answer is false.
  return m_shape && m_shape->GetDrawingShape().properties().locks.lock(lock).value_or(false);
}

}  // namespace inlet::host
