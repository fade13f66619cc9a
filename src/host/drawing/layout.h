// The place of one top-level shape in the text: its anchor character and its layout.
#pragma once

#include <array>
#include <bit>
#include <memory>
#include <optional>
#include <vector>

#include "host/text/range.h"
#include "platform/host/shape_layout.h"
#include "platform/lum/drawing/shape_locks.h"
#include "platform/os/com_object.h"

namespace inlet::host {

class Layout final : public ComObject<INTxShapeLayout, INTxHostAnchor> {
 public:
  struct Point {
    int32_t x = 0;
    int32_t y = 0;
  };
  struct Edges {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
  };

  /// The document keeps the range for its life.
  Layout(Range& range, bool isInline) : m_range(range), m_isInline(isInline) {}

  int32_t GetProperty(LayoutProperty id) override { return Find(id).value_or(0); }
  HRESULT SetProperty(LayoutProperty id, int32_t value, LayoutChange change) override;
  HRESULT SetWrapPolygon(std::span<const WrapPoint> points) override;
  /// Refuses a second shape, and one that lies inside another.
  HRESULT AttachShape(INTxHostShape& shape) override;
  INTxHostShape* GetShape() override { return m_shape; }
  HRESULT GetAnchor(ComPtr<INTxHostAnchor>& anchor) override;
  HRESULT SetPosition(int32_t left, int32_t top) override;
  HRESULT SetLeft(int32_t left) override;
  HRESULT SetTop(int32_t top) override;
  HRESULT SetOffset(int32_t x, int32_t y) override;
  HRESULT PrepareWidth() override;
  HRESULT PrepareHeight() override;
  HRESULT SetWidth(int32_t width, LayoutChange change) override;
  HRESULT SetHeight(int32_t height, LayoutChange change) override;
  LayoutExtent GetExtentValue() override { return m_extent; }
  HRESULT SetEffectExtentLeft(int32_t reach) override;
  HRESULT SetEffectExtentTop(int32_t reach) override;
  HRESULT SetEffectExtentRight(int32_t reach) override;
  HRESULT SetEffectExtentBottom(int32_t reach) override;
  bool AllowsMove() override { return !IsLocked(drawing::ShapeLock::NoMove); }
  bool AllowsResize() override { return !IsLocked(drawing::ShapeLock::NoResize); }

  HRESULT GetLocation(TextRange& location) override { return m_range.GetRange(location); }
  INTxShapeLayout* GetLayout() override { return this; }

  const Range& GetRange() const { return m_range; }
  bool IsInline() const { return m_isInline; }
  std::optional<int32_t> Find(LayoutProperty id) const;
  LayoutExtent GetExtent() const { return m_extent; }
  const std::optional<Point>& GetOffset() const { return m_offset; }
  const std::optional<Edges>& GetEffectExtent() const { return m_effectExtent; }
  const std::vector<WrapPoint>& GetWrapPolygon() const;

 private:
  void Store(LayoutProperty id, int32_t value);
  void Remove(LayoutProperty id);
  /// The place of the property's value among those that are set.
  size_t SlotOf(size_t index) const {
    return std::popcount(m_isSet & ((uint32_t{1} << index) - 1));
  }
  bool IsSet(size_t index) const { return (m_isSet >> index & 1) != 0; }
  Edges& EditEffectExtent() {
    return m_effectExtent ? *m_effectExtent : m_effectExtent.emplace(Edges{});
  }
  bool IsLocked(drawing::ShapeLock lock) const;

  Range& m_range;
  INTxHostShape* m_shape = nullptr;
  std::unique_ptr<std::vector<WrapPoint>> m_wrapPolygon;  // null until one is set
  // A bit for each property that is set, by its id, and their values in the order of the ids.
  static_assert(kLayoutPropertyCount <= 32);
  // While they are few they stay in place; once there are more, all of them go to the heap.
  static constexpr size_t kValuesInPlace = 6;
  using AllValues = std::array<int32_t, kLayoutPropertyCount>;
  int32_t* Values() { return m_spilled ? m_spilled->data() : m_inPlace.data(); }
  const int32_t* Values() const { return m_spilled ? m_spilled->data() : m_inPlace.data(); }

  uint32_t m_isSet = 0;
  std::array<int32_t, kValuesInPlace> m_inPlace{};
  std::unique_ptr<AllValues> m_spilled;
  LayoutExtent m_extent;
  std::optional<Point> m_offset;
  std::optional<Edges> m_effectExtent;
  bool m_isInline;
};

}  // namespace inlet::host
