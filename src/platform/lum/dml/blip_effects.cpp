/*
 * Builds a `Blip` from its element: the picture's references, its compression, its effects and the
 * image layer kept in extensions. `ReadBlip` sends each child either to `ReadBlipExtensions` or to
 * `ReadBlipEffect`, which fill in the same blip. The two groups treat missing numbers differently:
 * ordinary effects get a default at once, while the adjustments of an image layer stay absent, so
 * that later code can tell them from 0.
 */
#include "platform/lum/dml/blip_effects.h"

#include "platform/lum/dml/attributes.h"

namespace inlet::dml {
namespace {

using enum xml::Token;
using drawing::BlipCompression;
using Kind = drawing::ArtisticKind;

constexpr NameMap<BlipCompression> kCompressions{{"email", BlipCompression::Email},
                                                 {"screen", BlipCompression::Screen},
                                                 {"print", BlipCompression::Print},
                                                 {"hqprint", BlipCompression::HighQualityPrint},
                                                 {"none", BlipCompression::None}};

// Artistic effects differ only in their kind and in the one attribute that holds their own
// parameter, so a table can replace a case for each.
struct ArtisticElement {
  Kind kind;
  xml::Token parameter;
};

// A new effect needs only a row here, since `ReadLayerEffect` looks up any element it has no case
// for. The spelling "Mosiaic" is the schema's own and has to stay.
constexpr EnumMap<xml::Token, ArtisticElement> kArtisticElements{
    {a14_artisticBlur, {Kind::Blur, at_radius}},
    {a14_artisticCement, {Kind::Cement, at_crackSpacing}},
    {a14_artisticChalkSketch, {Kind::ChalkSketch, at_pressure}},
    {a14_artisticCrisscrossEtching, {Kind::CrisscrossEtching, at_pressure}},
    {a14_artisticCutout, {Kind::Cutout, at_numberOfShades}},
    {a14_artisticFilmGrain, {Kind::FilmGrain, at_grainSize}},
    {a14_artisticGlass, {Kind::Glass, at_scaling}},
    {a14_artisticGlowDiffused, {Kind::GlowDiffused, at_intensity}},
    {a14_artisticGlowEdges, {Kind::GlowEdges, at_smoothness}},
    {a14_artisticLightScreen, {Kind::LightScreen, at_gridSize}},
    {a14_artisticLineDrawing, {Kind::LineDrawing, at_pencilSize}},
    {a14_artisticMarker, {Kind::Marker, at_size}},
    {a14_artisticMosiaicBubbles, {Kind::MosaicBubbles, at_pressure}},
    {a14_artisticPaintBrush, {Kind::PaintBrush, at_brushSize}},
    {a14_artisticPaintStrokes, {Kind::PaintStrokes, at_intensity}},
    {a14_artisticPastelsSmooth, {Kind::PastelsSmooth, at_scaling}},
    {a14_artisticPencilGrayscale, {Kind::PencilGrayscale, at_pencilSize}},
    {a14_artisticPencilSketch, {Kind::PencilSketch, at_pressure}},
    {a14_artisticPhotocopy, {Kind::Photocopy, at_detail}},
    {a14_artisticPlasticWrap, {Kind::PlasticWrap, at_smoothness}},
    {a14_artisticTexturizer, {Kind::Texturizer, at_scaling}},
    {a14_artisticWatercolorSponge, {Kind::WatercolorSponge, at_brushSize}}};

double FractionOrZero(const xml::Element& element, xml::Token attribute) {
  return ReadFraction(element, attribute).value_or(0);
}

BlipEffects::ColorChange ReadColorChange(const xml::Element& element) {
  // The alpha channel takes part unless the attribute turns it off. A colour whose element is
  // missing keeps its default.
  BlipEffects::ColorChange change{.useAlpha = element.Bool(at_useA).value_or(true)};
  if (const xml::Element* from = element.Child(a_clrFrom)) change.from = ReadColor(*from);
  if (const xml::Element* to = element.Child(a_clrTo)) change.to = ReadColor(*to);
  return change;
}

BlipEffects::Duotone ReadDuotone(const xml::Element& element) {
  std::vector<DmlColor> colors;
  for (const xml::Element& child : element) {
    if (IsColorElement(child)) colors.push_back(ReadColorElement(child));
  }
  // Makes both accesses below valid whatever the file holds: with one colour the second is a
  // default one, and a third is dropped.
  colors.resize(2);
  return {std::move(colors[0]), std::move(colors[1])};
}

// Effects are stored by kind and not as a list, so their order is lost and a repeated element
// replaces the earlier one. An unknown element changes nothing.
void ReadBlipEffect(const xml::Element& element, BlipEffects& effects) {
  const auto fraction = [&](xml::Token name) { return FractionOrZero(element, name); };
  // Read ahead of the switch because both `a_hsl` and `a_tint` need it. The other cases ignore it.
  const int32_t hue = element.Int(at_hue).value_or(0);

  switch (element.GetToken()) {
    case a_alphaBiLevel: effects.alphaBiLevel = fraction(at_thresh); break;
    case a_alphaCeiling: effects.alphaCeiling = true; break;
    case a_alphaFloor: effects.alphaFloor = true; break;
    case a_alphaInv: effects.alphaInverse = ReadColor(element); break;
    case a_alphaModFix:
      // Defaults to 1 and not to 0 like the other fractions, because a missing amount means 100%,
      // which leaves the opacity as it is.
      effects.alphaModulateFixed = ReadFraction(element, at_amt).value_or(1);
      break;
    case a_alphaRepl: effects.alphaReplace = fraction(at_a); break;
    case a_biLevel: effects.biLevel = fraction(at_thresh); break;
    case a_blur: effects.blur = ReadBlur(element); break;
    case a_clrChange: effects.colorChange = ReadColorChange(element); break;
    case a_clrRepl: effects.colorReplace = ReadColor(element); break;
    case a_duotone: effects.duotone = ReadDuotone(element); break;
    case a_fillOverlay: effects.fillOverlay = ReadFillOverlay(element); break;
    case a_grayscl: effects.grayscale = true; break;
    case a_hsl: effects.hsl = BlipEffects::Hsl{hue, fraction(at_sat), fraction(at_lum)}; break;
    case a_lum:
      effects.luminance = BlipEffects::Luminance{fraction(at_bright), fraction(at_contrast)};
      break;
    case a_tint: effects.tint = BlipEffects::Tint{hue, fraction(at_amt)}; break;
    default: break;
  }
}

drawing::RemovalMark ReadMark(const xml::Element& mark) {
  return {FractionOrZero(mark, at_x1), FractionOrZero(mark, at_y1), FractionOrZero(mark, at_x2),
          FractionOrZero(mark, at_y2)};
}

ImageLayer::BackgroundRemoval ReadBackgroundRemoval(const xml::Element& element) {
  // The element's own attributes give the rectangle, and its children add the marks. Each list
  // keeps the order of the file, but the order between foreground and background marks is not
  // kept.
  ImageLayer::BackgroundRemoval removal{ReadRelativeRectangle(element)};
  for (const xml::Element& mark : element) {
    if (mark.GetToken() == a14_foregroundMark) removal.foregroundMarks.push_back(ReadMark(mark));
    if (mark.GetToken() == a14_backgroundMark) removal.backgroundMarks.push_back(ReadMark(mark));
  }
  return removal;
}

void ReadLayerEffect(const xml::Element& element, ImageLayer& layer) {
  switch (element.GetToken()) {
    case a14_backgroundRemoval: layer.backgroundRemoval = ReadBackgroundRemoval(element); break;
    case a14_brightnessContrast:
      // The optional fractions are stored as they are, without `FractionOrZero`, so a missing
      // brightness differs from one of 0.
      layer.brightnessContrast = ImageLayer::BrightnessContrast{ReadFraction(element, at_bright),
                                                                ReadFraction(element, at_contrast)};
      break;
    case a14_colorTemperature:
      layer.colorTemperature = ImageLayer::ColorTemperature{element.Int(at_colorTemp)};
      break;
    case a14_saturation:
      layer.saturation = ImageLayer::Correction{ReadFraction(element, at_sat)};
      break;
    case a14_sharpenSoften:
      layer.sharpenSoften = ImageLayer::Correction{ReadFraction(element, at_amount)};
      break;
    default:
      // For `a14_artisticBlur` the table gives `Kind::Blur` and `at_radius`, so the entry for blur
      // gets that attribute beside `at_trans`. An element that is not in the table is skipped.
      if (const auto artistic = Lookup(kArtisticElements, element.GetToken())) {
        layer.artistic[artistic->kind] = {ReadFraction(element, at_trans),
                                          element.Int(artistic->parameter)};
      }
  }
}

ImageLayer ReadImageLayer(const xml::Element& element) {
  ImageLayer layer{FromUtf8(ReadName(element, r_embed))};
  // Each `a14_imgEffect` is just a wrapper. The effects of all wrappers are gathered in one layer,
  // where a later one of the same kind replaces an earlier one.
  for (const xml::Element& holder : element) {
    if (holder.GetToken() != a14_imgEffect) continue;
    for (const xml::Element& effect : holder) ReadLayerEffect(effect, layer);
  }
  return layer;
}

void ReadBlipExtensions(const xml::Element& list, Blip& blip) {
  // An extension is recognized by the child it holds and not by its identifier, so one that has
  // neither child is passed over.
  for (const xml::Element& extension : list) {
    if (const xml::Element* localDpi = extension.Child(a14_useLocalDpi)) {
      blip.useLocalDpi = localDpi->OnOff(at_val);
    }
    const xml::Element* properties = extension.Child(a14_imgProps);
    // The layer sits two levels down and either level may be missing, so the lookup goes on only
    // when `properties` was found. If several extensions have a layer, the last one stays.
    if (const xml::Element* layer = properties ? properties->Child(a14_imgLayer) : nullptr) {
      blip.imageLayer = std::make_shared<ImageLayer>(ReadImageLayer(*layer));
    }
  }
}

}  // namespace

Blip ReadBlip(const xml::Element& element) {
  Blip blip{.embed = FromUtf8(ReadName(element, r_embed)),
            .link = FromUtf8(ReadName(element, r_link)),
            .compression = element.Enum(at_cstate, kCompressions)};
  for (const xml::Element& child : element) {
    if (child.GetToken() == a_extLst) {
      ReadBlipExtensions(child, blip);
    } else {
      // Created at the first child that is not an extension list, so `effects` stays null for a
      // blip without such children. Later children add to the same object.
      if (!blip.effects) blip.effects = std::make_shared<BlipEffects>();
      ReadBlipEffect(child, *blip.effects);
    }
  }
  return blip;
}

}  // namespace inlet::dml
