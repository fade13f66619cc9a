/*
 * Converts parsed fills to the model's Fill, with one converter for each alternative of the source
 * variant. Solid, gradient and pattern fills need nothing but the source, while picture fills also
 * need the helper, which finds media by relationship id. A picture fill goes through
 * ConvertBlipFill to ConvertBlip, which gathers the media, the link and the effects.
 * RefillBlipEffects redoes the last of these on a fill that already exists.
 */
#include "drawing/convert/fill.h"

#include "drawing/convert/assign.h"
#include "drawing/convert/color.h"
#include "drawing/convert/picture_effects.h"
#include "platform/os/overloaded.h"

namespace inlet {
namespace {

using drawing::BlipLinkKind;
using drawing::Fill;
using drawing::FillType;

Fill ConvertSolidFill(const dml::SolidFill& source) {
  return Fill::Solid(ConvertDmlColor(source.color));
}

Fill ConvertGradientFill(const dml::GradFill& source) {
  Fill fill{.type = FillType::Gradient,
            .tileFlip = source.flip,
            .rotateWithShape = source.rotateWithShape};
  drawing::Gradient& gradient = fill.gradient.Edit();
  // A missing stop list and an empty one stay distinct: the first leaves stops unset, the second
  // gives a list with no entries.
  if (source.stops) {
    gradient.stops.emplace();
    for (const dml::GradStop& stop : *source.stops) {
      gradient.stops->push_back({ConvertDmlColor(stop.color), stop.position});
    }
  }
  gradient.tileRectangle = source.tileRect;
  if (const auto& linear = source.linearShade) {
    gradient.shadeType = drawing::FillShadeType::Linear;
    AssignAs<drawing::PositiveFixedAngle>(gradient.linearAngle, linear->angle);
    gradient.angleScaled = linear->scaled;
  }
  // Runs after the linear shade, so if a source had both, a stated path type would replace Linear.
  // A path without a type still sets the focus rectangle.
  if (const auto& path = source.pathShade) {
    Assign(gradient.shadeType, path->path);
    gradient.focusRectangle = path->fillToRect;
  }
  return fill;
}

Fill ConvertPatternFill(const dml::PatternFill& source) {
  Fill fill{.type = FillType::Pattern, .pattern = source.preset};
  if (source.foreground) fill.color = ConvertDmlColor(*source.foreground);
  if (source.background) fill.backgroundColor = ConvertDmlColor(*source.background);
  return fill;
}

// The tile's flip is not in the result, because the model keeps it on the Fill; ConvertBlipFill
// copies it there.
drawing::Tile ConvertTileInfo(const dml::TileInfo& source) {
  return {.horizontalOffset = source.offsetX,
          .verticalOffset = source.offsetY,
          .horizontalRatio = source.scaleX,
          .verticalRatio = source.scaleY,
          .alignment = source.alignment};
}

// An embed id alone gives Embedded, a link id alone Linked, and both together EmbeddedAndLinked.
// With neither there is no kind.
std::optional<BlipLinkKind> GetLinkKind(const dml::Blip& blip) {
  if (!blip.embed.empty()) {
    return blip.link.empty() ? BlipLinkKind::Embedded : BlipLinkKind::EmbeddedAndLinked;
  }
  if (!blip.link.empty()) return BlipLinkKind::Linked;
  return std::nullopt;
}

}  // namespace

Fill NDmlFillConverter::ConvertDmlFill(const dml::Fill& source) const {
  const Overloaded convert{
      [](dml::NoFill) { return Fill::No(); },
      [](dml::GroupFill) { return Fill::Group(); },
      [](const dml::SolidFill& solid) { return ConvertSolidFill(solid); },
      [](const dml::GradFill& gradient) { return ConvertGradientFill(gradient); },
      [](const dml::PatternFill& pattern) { return ConvertPatternFill(pattern); },
      [this](const dml::BlipFill& picture) { return ConvertBlipFill(picture); }};
  return std::visit(convert, source);
}

Fill NDmlFillConverter::ConvertBlipFill(const dml::BlipFill& source) const {
  Fill fill{.type = FillType::Picture, .rotateWithShape = source.rotateWithShape};
  drawing::Picture& picture = fill.picture.Edit();
  picture.dpi = source.dpi;
  // ConvertBlip and GetMedia call the helper without testing it, so this check is what allows a
  // null helper.
  if (source.blip && m_helper) ConvertBlip(*source.blip, fill.mutableBlip());
  picture.sourceRectangle = source.sourceRect;
  // A tile takes precedence over a stretch. With neither, stretched keeps its default.
  if (source.tile) {
    picture.stretched = false;
    picture.tile = ConvertTileInfo(*source.tile);
    fill.tileFlip = source.tile->flip;
  } else if (source.stretch) {
    picture.stretched = true;
    picture.stretchRectangle = source.stretch;
  }
  return fill;
}

void NDmlFillConverter::RefillBlipEffects(const dml::BlipFill& source, Fill& target) const {
  // A source without a blip or without effects gives null, which clears the target's old effects
  // below instead of keeping them.
  const dml::BlipEffects* effects = source.blip ? source.blip->effects.get() : nullptr;
  target.mutableBlip().effects =
      effects ? ConvertBlipEffects(*effects, m_helper) : drawing::Effects();
}

// Needs a helper.
void NDmlFillConverter::ConvertBlip(const dml::Blip& source, drawing::Blip& target) const {
  target.linkKind = GetLinkKind(source);
  // The embedded picture is preferred and the link is the fallback. With embed rId2 and link rId3,
  // the media comes from rId2, and the target of rId3 is then recorded on that media.
  target.blipAtom = GetMedia(source.embed.empty() ? source.link : source.embed);
  // The external target is written into the media object, so there must be one before it can be
  // asked for.
  if (target.blipAtom && !source.link.empty()) {
    m_helper->GetExternalTarget(source.link, *target.blipAtom);
  }
  target.compression = source.compression;
  if (source.effects) target.effects = ConvertBlipEffects(*source.effects, m_helper);
  target.useLocalDpi = source.useLocalDpi;
  if (const auto& layer = source.imageLayer) {
    target.imageLayer =
        drawing::PictureLayer{GetMedia(layer->embed), ConvertArtisticEffects(*layer)};
  }
}

// An empty id gives null without a call to the helper.
ComPtr<INTxHostMedia> NDmlFillConverter::GetMedia(WStrView id) const {
  ComPtr<INTxHostMedia> media;
  if (!id.empty()) m_helper->GetMediaForRelationship(id, media);
  return media;
}

}  // namespace inlet
