#include "platform/lum/wml/text_effects/paint.h"

#include "platform/lum/dml/attributes.h"
#include "platform/lum/drawing/color_helper.h"
#include "platform/os/saturate.h"

namespace inlet::wml {
namespace {

using enum xml::Token;
using dml::ReadCode;
using dml::ReadFraction;
using dml::ReadName;
using dml::SchemeColorValue;
using drawing::LineJoinType;
using Transform = drawing::TransformOperation;

constexpr EnumMap<xml::Token, Transform> kTransforms{
    {w14_tint, Transform::Tint},     {w14_shade, Transform::Shade}, {w14_alpha, Transform::Alpha},
    {w14_hueMod, Transform::HueMod}, {w14_sat, Transform::Sat},     {w14_satOff, Transform::SatOff},
    {w14_satMod, Transform::SatMod}, {w14_lum, Transform::Lum},     {w14_lumOff, Transform::LumOff},
    {w14_lumMod, Transform::LumMod}};

/// Text has no style reference from which a placeholder could take its colour.
SchemeColorValue ReadSchemeColor(const xml::Element& element) {
  const auto color = dml::MapSchemeColorValue(ReadName(element, w14_val));
  return color && color != SchemeColorValue::Placeholder ? *color : SchemeColorValue::Dark1;
}

std::vector<drawing::ColorTransform> ReadTransforms(const xml::Element& color) {
  std::vector<drawing::ColorTransform> transforms;
  for (const xml::Element& child : color) {
    const auto operation = Lookup(kTransforms, child.GetToken());
    const auto value = ReadFraction(child, w14_val);
    if (operation && value) transforms.push_back({*operation, *value});
  }
  return transforms;
}

dml::PathShadePr ReadPathShade(const xml::Element& element) {
  dml::PathShadePr shade{
      ReadCode(element, w14_path, dml::MapPathShade, drawing::FillShadeType::Rectangle)};
  if (const xml::Element* focus = element.Child(w14_fillToRect)) {
    const auto side = [&](xml::Token name) { return ReadFraction(*focus, name).value_or(0); };
    shade.fillToRect = {side(w14_l), side(w14_t), side(w14_r), side(w14_b)};
  }
  return shade;
}

std::vector<dml::GradStop> ReadStops(const xml::Element* list) {
  std::vector<dml::GradStop> stops;
  if (!list) return stops;
  for (const xml::Element& stop : *list) {
    if (stop.GetToken() != w14_gs) continue;
    stops.push_back({ReadFraction(stop, w14_pos).value_or(0), ReadW14Color(stop)});
  }
  return stops;
}

dml::GradFill ReadGradient(const xml::Element& element) {
  dml::GradFill fill{.stops = ReadStops(element.Child(w14_gsLst))};
  if (const xml::Element* linear = element.Child(w14_lin)) {
    fill.linearShade = {.scaled = linear->Bool(w14_scaled)};
    if (const auto angle = linear->Number(w14_ang)) {
      fill.linearShade->angle = Saturate<int32_t>(*angle);
    }
  } else if (const xml::Element* path = element.Child(w14_path)) {
    fill.pathShade = ReadPathShade(*path);
  }
  return fill;
}

}  // namespace

dml::DmlColor ReadW14Color(const xml::Element& parent) {
  if (const xml::Element* rgb = parent.Child(w14_srgbClr)) {
    dml::DmlColor color{.transforms = ReadTransforms(*rgb)};
    if (const auto value = rgb->Hex(w14_val)) {
      color.base = dml::DmlColor::Rgb{*value & drawing::kRgbMask};
    }
    return color;
  }
  if (const xml::Element* scheme = parent.Child(w14_schemeClr)) {
    return {ReadSchemeColor(*scheme), ReadTransforms(*scheme)};
  }
  return {};
}

std::unique_ptr<dml::Fill> ReadW14Fill(const xml::Element& parent) {
  if (parent.Child(w14_noFill)) return std::make_unique<dml::Fill>(dml::NoFill{});
  if (const xml::Element* solid = parent.Child(w14_solidFill)) {
    return std::make_unique<dml::Fill>(dml::SolidFill{ReadW14Color(*solid)});
  }
  if (const xml::Element* gradient = parent.Child(w14_gradFill)) {
    return std::make_unique<dml::Fill>(ReadGradient(*gradient));
  }
  return nullptr;
}

dml::Line ReadW14Line(const xml::Element& element) {
  dml::Line line{
      .width = dml::ReadUnsigned(element, w14_w),
      .cap = ReadCode(element, w14_cap, dml::MapLineCap, drawing::LineCap::Round),
      .compound = ReadCode(element, w14_cmpd, dml::MapCompoundLine, drawing::CompoundLine::Single),
      .alignment = ReadCode(element, w14_algn, dml::MapPenAlignment, drawing::PenAlignment::Center),
      .fill = ReadW14Fill(element),
      .join = LineJoinType::Bevel};
  if (const xml::Element* dash = element.Child(w14_prstDash)) {
    const auto type = ReadCode(*dash, w14_val, dml::MapPresetDash, drawing::LineDashType::Unknown);
    if (type) line.dash = *type;
  }
  if (element.Child(w14_round)) {
    line.join = LineJoinType::Round;
  } else if (const xml::Element* miter = element.Child(w14_miter)) {
    line.join = LineJoinType::Miter;
    line.miterLimit = ReadFraction(*miter, w14_lim);
  }
  return line;
}

}  // namespace inlet::wml
