/*
 * Parses the DrawingML fill elements into the `Fill` variant. `ReadFill` scans the children of a
 * parent and `ReadFillElement` picks the alternative by token, passing gradients, pictures and
 * patterns to readers of their own. Pictures go on to `ReadBlip`, whose effects can contain fills
 * again, so the parsing can nest. Optional members record whether an attribute or child was given,
 * and defaults are filled in just where a value was present but not understood, or where an
 * element counts by its mere presence.
 */
#include "platform/lum/dml/fill.h"

#include "platform/lum/dml/attributes.h"
#include "platform/lum/dml/blip_effects.h"
#include "platform/lum/dml/presets.h"

namespace inlet::dml {
namespace {

using enum xml::Token;
using drawing::FillShadeType;
using drawing::TileFlip;

// Serves both the flip of a gradient and that of a picture tile.
constexpr NameMap<TileFlip> kFlips{
    {"none", TileFlip::None}, {"x", TileFlip::X}, {"y", TileFlip::Y}, {"xy", TileFlip::XY}};

constexpr NameMap<FillShadeType> kPathShades{{"shape", FillShadeType::Shape},
                                             {"circle", FillShadeType::Circle},
                                             {"rect", FillShadeType::Rectangle}};

drawing::RelativeRectangle ReadChildRectangle(const xml::Element& parent, xml::Token name) {
  const xml::Element* child = parent.Child(name);
  // A missing child gives a default rectangle, so the caller cannot tell it from an element that
  // spells out the same values.
  return child ? ReadRelativeRectangle(*child) : drawing::RelativeRectangle{};
}

std::vector<GradStop> ReadStops(const xml::Element& list) {
  std::vector<GradStop> stops;
  for (const xml::Element& stop : list) {
    if (stop.GetToken() != a_gs) continue;
    // Stops stay in document order and are not sorted by position. A stop without pos goes to 0,
    // and its colour may fail `Good`.
    stops.push_back({ReadFraction(stop, at_pos).value_or(0), ReadColor(stop)});
  }
  return stops;
}

PathShadePr ReadPathShade(const xml::Element& element) {
  PathShadePr shade{.fillToRect = ReadChildRectangle(element, a_fillToRect)};
  if (const auto name = element.Value(at_path)) {
    // An unknown path name becomes Circle, while an absent attribute leaves `path` empty.
    shade.path = MapPathShade(*name).value_or(FillShadeType::Circle);
  }
  return shade;
}

// The linear and path shades are stored independently, so both can be set if the element has both
// children. An empty a:gsLst gives a present but empty list, unlike a missing one.
GradFill ReadGradFill(const xml::Element& element) {
  GradFill fill{element.Enum(at_flip, kFlips), element.Bool(at_rotWithShape)};
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case a_gsLst: fill.stops = ReadStops(child); break;
      case a_tileRect: fill.tileRect = ReadRelativeRectangle(child); break;
      case a_lin: fill.linearShade = LinearShadePr{child.Int(at_ang), child.Bool(at_scaled)}; break;
      case a_path: fill.pathShade = ReadPathShade(child); break;
      default: break;
    }
  }
  return fill;
}

PatternFill ReadPatternFill(const xml::Element& element) {
  PatternFill fill;
  if (const auto name = element.Value(at_prst)) fill.preset = MapPresetPattern(*name);
  // The optional tells that a:fgClr exists, not that its colour is `Good`; the same goes for the
  // background.
  if (const xml::Element* color = element.Child(a_fgClr)) fill.foreground = ReadColor(*color);
  if (const xml::Element* color = element.Child(a_bgClr)) fill.background = ReadColor(*color);
  return fill;
}

TileInfo ReadTile(const xml::Element& element) {
  TileInfo tile{.offsetX = element.Emu(at_tx),
                .offsetY = element.Emu(at_ty),
                .scaleX = ReadFraction(element, at_sx),
                .scaleY = ReadFraction(element, at_sy),
                .flip = element.Enum(at_flip, kFlips)};
  if (const auto name = element.Value(at_algn)) {
    // As with a path shade, only a name that is given but unknown takes the default; without algn
    // the alignment stays empty.
    tile.alignment = MapRectAlignment(*name).value_or(drawing::RectangleAlignment::TopLeft);
  }
  return tile;
}

}  // namespace

std::optional<FillShadeType> MapPathShade(std::string_view name) {
  return Lookup(kPathShades, name);
}

BlipFill ReadBlipFill(const xml::Element& element) {
  BlipFill fill{ReadUnsigned(element, at_dpi), element.Bool(at_rotWithShape)};
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case a_blip: fill.blip = ReadBlip(child); break;
      case a_srcRect: fill.sourceRect = ReadRelativeRectangle(child); break;
      case a_tile: fill.tile = std::make_unique<TileInfo>(ReadTile(child)); break;
      // Set whenever a:stretch occurs, even without a:fillRect, because the presence of the
      // element is what selects stretching over tiling. A bare a:stretch thus holds a default
      // rectangle.
      case a_stretch: fill.stretch = ReadChildRectangle(child, a_fillRect); break;
      default: break;
    }
  }
  return fill;
}

std::unique_ptr<Fill> ReadFillElement(const xml::Element& element) {
  switch (element.GetToken()) {
    // An explicit a:noFill gives a real `Fill` holding `NoFill`. It must not be merged with null,
    // which means that no fill was stated at all.
    case a_noFill: return std::make_unique<Fill>(NoFill{});
    case a_solidFill: return std::make_unique<Fill>(SolidFill{ReadColor(element)});
    case a_gradFill: return std::make_unique<Fill>(ReadGradFill(element));
    case a_blipFill: return std::make_unique<Fill>(ReadBlipFill(element));
    case a_pattFill: return std::make_unique<Fill>(ReadPatternFill(element));
    case a_grpFill: return std::make_unique<Fill>(GroupFill{});
    default: return nullptr;
  }
}

std::unique_ptr<Fill> ReadFill(const xml::Element& parent) {
  for (const xml::Element& child : parent) {
    // The first child that is a fill wins, and children of other kinds, such as effects, are
    // passed over because they yield null.
    if (auto fill = ReadFillElement(child)) return fill;
  }
  return nullptr;
}

}  // namespace inlet::dml
