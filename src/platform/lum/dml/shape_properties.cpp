#include "platform/lum/dml/shape_properties.h"

#include "platform/lum/dml/attributes.h"

namespace inlet::dml {
namespace {

using enum xml::Token;
using Mode = drawing::BlackWhiteMode;

constexpr NameMap<Mode> kBlackWhiteModes{
    {"clr", Mode::Color},           {"auto", Mode::Auto},
    {"gray", Mode::Gray},           {"ltGray", Mode::LightGray},
    {"invGray", Mode::InverseGray}, {"grayWhite", Mode::GrayWhite},
    {"blackGray", Mode::BlackGray}, {"blackWhite", Mode::BlackWhite},
    {"black", Mode::Black},         {"white", Mode::White},
    {"hidden", Mode::Hidden}};

constexpr NameMap<FontCollection> kFontCollections{{"minor", kMinorFont}, {"major", kMajorFont}};

std::optional<Offset> ReadOffset(const xml::Element* element) {
  if (!element) return std::nullopt;
  return Offset{element->Emu(at_x).value_or(0), element->Emu(at_y).value_or(0)};
}

std::optional<Extent> ReadExtent(const xml::Element* element) {
  if (!element) return std::nullopt;
  return Extent{ReadLength(*element, at_cx).value_or(0), ReadLength(*element, at_cy).value_or(0)};
}

StyleReference ReadStyleReference(const xml::Element& element) {
  return {ReadUnsigned(element, at_idx).value_or(0), ReadColor(element)};
}

}  // namespace

std::optional<Mode> MapDmlBlackWhiteMode(std::string_view name) {
  return Lookup(kBlackWhiteModes, name);
}

Transform2D ReadTransform2D(const xml::Element& element) {
  return {.rotation = element.Int(at_rot),
          .flipHorizontal = element.Bool(at_flipH),
          .flipVertical = element.Bool(at_flipV),
          .offset = ReadOffset(element.Child(a_off)).value_or(Offset{}),
          .extent = ReadExtent(element.Child(a_ext)).value_or(Extent{})};
}

ShapeProperties ReadShapeProperties(const xml::Element& element) {
  ShapeProperties shape{.blackWhiteMode = MapDmlBlackWhiteMode(ReadName(element, at_bwMode)),
                        .fill = ReadFill(element)};
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case a_xfrm: shape.transform = ReadTransform2D(child); break;
      case a_prstGeom: shape.presetGeometry = ReadPresetGeometry(child); break;
      case a_custGeom:
        shape.customGeometry = std::make_unique<CustomGeometry2D>(ReadCustomGeometry(child));
        break;
      case a_ln: shape.line = std::make_unique<Line>(ReadLine(child)); break;
      case a_effectLst: shape.effects = std::make_unique<EffectList>(ReadEffectList(child)); break;
      case a_scene3d: shape.scene3D = std::make_unique<Scene3D>(ReadScene3D(child)); break;
      case a_sp3d: shape.shape3D = std::make_unique<Shape3D>(ReadShape3D(child)); break;
      default: break;
    }
  }
  return shape;
}

ShapeProperties ReadGroupShapeProperties(const xml::Element& element) {
  ShapeProperties group = ReadShapeProperties(element);
  if (const xml::Element* transform = element.Child(a_xfrm)) {
    group.groupTransform = GroupTransform2D{ReadOffset(transform->Child(a_chOff)),
                                            ReadExtent(transform->Child(a_chExt))};
  }
  return group;
}

DmlShapeStyle ReadShapeStyle(const xml::Element& element) {
  DmlShapeStyle style;
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case a_lnRef: style.line = ReadStyleReference(child); break;
      case a_fillRef: style.fill = ReadStyleReference(child); break;
      case a_effectRef: style.effect = ReadStyleReference(child); break;
      case a_fontRef:
        style.font = ReadStyleReference(child);
        if (const auto font = child.Enum(at_idx, kFontCollections)) style.font.index = *font;
        break;
      default: break;
    }
  }
  return style;
}

}  // namespace inlet::dml
