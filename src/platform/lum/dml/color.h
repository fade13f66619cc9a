// A colour element as it is parsed.
#pragma once

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/lum/drawing/color.h"

namespace inlet::xml {
class Element;
}

namespace inlet::dml {

/// The values of a:schemeClr, which also name the two sides of a colour mapping.
enum class SchemeColorValue : uint8_t {
  Placeholder,
  Dark1,
  Light1,
  Dark2,
  Light2,
  Accent1,
  Accent2,
  Accent3,
  Accent4,
  Accent5,
  Accent6,
  Hyperlink,
  FollowedHyperlink,
  Background1,
  Background2,
  Text1,
  Text2
};

struct DmlColor {
  struct Rgb {
    uint32_t value;  // 0xRRGGBB
  };
  struct Crgb {
    int32_t red, green, blue;  // 100000 is full
  };
  struct Hsl {
    int32_t hue;
    double saturation, luminance;
  };
  struct System {
    drawing::SystemColor color;
    uint32_t lastColor;
  };
  struct Preset {
    uint32_t argb;  // 0xFFRRGGBB, or 0 for an unknown name
  };

  using Base = std::variant<std::monostate, Rgb, Crgb, Hsl, System, SchemeColorValue, Preset>;

  Base base;
  std::vector<drawing::ColorTransform> transforms;

  bool Good() const { return !std::holds_alternative<std::monostate>(base); }
};

std::optional<SchemeColorValue> MapSchemeColorValue(std::string_view name);

bool IsColorElement(const xml::Element& element);
DmlColor ReadColorElement(const xml::Element& element);

/// The colour that `parent` holds as a child; without one, a colour that is not `Good`.
DmlColor ReadColor(const xml::Element& parent);

}  // namespace inlet::dml
