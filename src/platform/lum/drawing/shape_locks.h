// What a user may not do to a shape.
#pragma once

#include <cstdint>
#include <optional>

namespace inlet::drawing {

enum class ShapeLock : uint16_t {
  NoGroup = 0x1,
  NoSelect = 0x2,
  NoRotate = 0x4,
  NoChangeAspect = 0x8,
  NoMove = 0x10,
  NoResize = 0x20,
  NoEditPoints = 0x40,
  NoAdjustHandles = 0x80,
  NoChangeArrowheads = 0x100,
  NoChangeShapeType = 0x200,
  NoTextEdit = 0x400,
  NoCrop = 0x800,
  NoDrilldown = 0x2000
};

/// Each lock is on, off or not stated.
class ShapeLocks {
 public:
  std::optional<bool> lock(ShapeLock which) const {
    if (!(m_stated & Bit(which))) return std::nullopt;
    return (m_on & Bit(which)) != 0;
  }

  void setLock(ShapeLock which, bool on) {
    m_stated |= Bit(which);
    m_on = on ? m_on | Bit(which) : m_on & ~Bit(which);
  }

  bool isEmpty() const { return m_stated == 0; }

 private:
  static constexpr uint16_t Bit(ShapeLock which) { return static_cast<uint16_t>(which); }

  uint16_t m_stated = 0;
  uint16_t m_on = 0;
};

}  // namespace inlet::drawing
