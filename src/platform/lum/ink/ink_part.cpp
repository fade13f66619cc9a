/*
 * Reads an InkML part into brushes keyed by id and traces that refer to them. Good does the
 * parsing on its first call and keeps the outcome, and Read relies on it before moving the ink out
 * to the caller.
 */
#include "platform/lum/ink/ink_part.h"

#include <algorithm>
#include <utility>

#include "platform/lum/xml/element.h"
#include "platform/os/enum_map.h"

namespace inlet::drawing::ink {
namespace {

using enum xml::Token;

// Leads both a colour value and a reference to a brush.
constexpr char kReferenceMark = '#';
constexpr char kPointSeparator = ',';
constexpr size_t kRgbDigits = 6;
constexpr int32_t kMostTransparent = 255;

constexpr NameMap<InkUnit> kUnits{{"cm", InkUnit::Centimeter},
                                  {"mm", InkUnit::Millimeter},
                                  {"in", InkUnit::Inch},
                                  {"pt", InkUnit::Point},
                                  {"himetric", InkUnit::Himetric}};

std::string_view WithoutMark(std::string_view reference) {
  if (reference.starts_with(kReferenceMark)) reference.remove_prefix(1);
  return reference;
}

void ReadBrushProperty(const xml::Element& property, Brush& brush) {
  const std::string_view name = property.Value(at_name).value_or(std::string_view());
  const std::string_view value = property.Value(at_value).value_or(std::string_view());
  // A missing or unknown unit becomes None, which makes the brush return its size unconverted.
  const InkUnit unit = property.Enum(at_units, kUnits).value_or(InkUnit::None);
  if (name == "color") {
    const std::string_view digits = WithoutMark(value);
    // "#FF0000" is taken, while a value with any other number of digits leaves the brush's colour
    // as it was.
    const auto rgb = digits.size() == kRgbDigits ? xml::ParseHex(digits) : std::nullopt;
    if (rgb) brush.setRgbColor(*rgb);
  } else if (name == "transparency") {
    if (const auto transparency = xml::ParseNumber(value)) {
      // Clamping comes first because casting a double beyond the range of int32_t is undefined.
      // The scale is then turned round into opacity: a transparency of 55.9 is cut to 55 and gives
      // 200.
      const double clamped = std::clamp<double>(*transparency, 0, kMostTransparent);
      brush.setTransparency(kMostTransparent - static_cast<int32_t>(clamped));
    }
  } else if (name == "width") {
    if (const auto width = xml::ParseNumber(value)) brush.setWidth(*width);
    brush.setWidthUnit(unit);
  } else if (name == "height") {
    if (const auto height = xml::ParseNumber(value)) brush.setHeight(*height);
    brush.setHeightUnit(unit);
  }
}

/// Points are separated by commas; white space alone holds none.
size_t CountPoints(std::string_view text) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return 0;
  // "10 0, 9 14, 8 28" has two commas and so three points.
  return static_cast<size_t>(std::ranges::count(text, kPointSeparator)) + 1;
}

/// Brushes and traces may stand in definitions, contexts and trace groups at any depth.
void ReadElements(const xml::Element& parent, Ink& ink) {
  for (const xml::Element& element : parent) {
    if (element.GetToken() == inkml_brush) {
      const auto id = element.Value(xml_id);
      // Without an id no trace could refer to the brush.
      if (!id) continue;
      Brush brush;
      for (const xml::Element& property : element) {
        if (property.GetToken() == inkml_brushProperty) ReadBrushProperty(property, brush);
      }
      // A later brush with the same id replaces the earlier one.
      ink.getBrushMap()[std::string(*id)] = brush;
    } else if (element.GetToken() == inkml_trace) {
      std::string brushRef(WithoutMark(element.Value(at_brushRef).value_or(std::string_view())));
      ink.traces().push_back({std::move(brushRef), CountPoints(element.Text())});
    } else {
      // The recursion goes as deep as the elements nest, which limits::kMaxElementDepth bounds.
      ReadElements(element, ink);
    }
  }
}

}  // namespace

bool InkPart::Good() {
  // The flag is set before reading, so a part that fails isn't tried again; later calls answer
  // from m_ink.
  if (std::exchange(m_isRead, true) || !m_part) return m_ink.has_value();
  // Filled locally, so that a read that fails midway leaves m_ink empty.
  Ink ink;
  bool isInk = false;
  const HRESULT result = m_part->ReadTree([&](const xml::Element& root) {
    isInk = root.GetToken() == inkml_ink;
    if (isInk) ReadElements(root, ink);
  });
  if (Succeeded(result) && isInk) m_ink = std::move(ink);
  return m_ink.has_value();
}

void InkPart::Read(Ink& ink) {
  // Good still answers true afterwards, as the optional keeps its moved-from value.
  if (Good()) ink = std::move(*m_ink);
}

}  // namespace inlet::drawing::ink
