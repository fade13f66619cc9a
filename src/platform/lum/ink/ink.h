// Ink as its InkML part states it: the brushes by their ids, and the traces that use them. The
// points of a trace are only counted.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace inlet::drawing::ink {

/// The units of a brush's size, numbered as the drawing model numbers them.
enum class InkUnit : uint8_t { None, Centimeter, Millimeter, Inch, Point, Himetric };

struct Rgba {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t alpha = 0xFF;
};

class Brush {
 public:
  static constexpr uint8_t kOpaque = 0xFF;

  /// 0xRRGGBB.
  uint32_t rgbColor() const { return m_rgb; }
  void setRgbColor(uint32_t rgb) { m_rgb = rgb & 0xFFFFFF; }
  Rgba getQColor() const;
  /// The opacity, 0 to 255, though the file states how transparent the brush is.
  uint8_t alpha() const { return m_alpha; }
  void setTransparency(int32_t alpha);

  std::optional<double> width() const { return m_width; }
  std::optional<double> height() const { return m_height; }
  InkUnit widthUnit() const { return m_widthUnit; }
  InkUnit heightUnit() const { return m_heightUnit; }
  /// The size in another unit; as it is when either unit is none.
  std::optional<double> getWidthBy(InkUnit unit) const;
  std::optional<double> getHeightBy(InkUnit unit) const;
  /// A value that is not finite or negative makes the size absent.
  void setWidth(double width);
  void setHeight(double height);
  void setWidthUnit(InkUnit unit) { m_widthUnit = unit; }
  void setHeightUnit(InkUnit unit) { m_heightUnit = unit; }

 private:
  uint32_t m_rgb = 0;
  uint8_t m_alpha = kOpaque;
  std::optional<double> m_width;
  std::optional<double> m_height;
  InkUnit m_widthUnit = InkUnit::None;
  InkUnit m_heightUnit = InkUnit::None;
};

struct Trace {
  std::string brushRef;  // the id of a brush, which need not exist
  size_t pointCount = 0;
};

class Ink {
 public:
  /// Whether there is a trace.
  bool hasData() const { return !m_traces.empty(); }

  std::map<std::string, Brush>& getBrushMap() { return m_brushes; }
  const std::map<std::string, Brush>& getBrushMap() const { return m_brushes; }
  std::vector<Trace>& traces() { return m_traces; }
  const std::vector<Trace>& traces() const { return m_traces; }

 private:
  std::map<std::string, Brush> m_brushes;
  std::vector<Trace> m_traces;
};

}  // namespace inlet::drawing::ink
