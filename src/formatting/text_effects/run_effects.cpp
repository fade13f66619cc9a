/*
 * Settles which text effects a run ends up with, in rising order of precedence: effects made from
 * the old flags, then those the source states itself, and last the run's colour as a fill where
 * none was set. Below host version 14 the bag is left as it was.
 */
#include "formatting/text_effects/run_effects.h"

#include "drawing/convert/fill.h"
#include "drawing/convert/outline.h"
#include "formatting/text_effects/effect_pool.h"
#include "formatting/text_effects/effect_values.h"
#include "formatting/text_effects/legacy_effects.h"
#include "framework/importer.h"
#include "platform/lum/wml/properties/run_pr.h"

namespace inlet {
namespace {

using lum::NPropertyBagRef;

constexpr int32_t kFirstVersionWithEffects = 14;

void ConvertTextFill(const dml::Fill& source, NTxEffectPool& pool, NPropertyBagRef& bag) {
  pool.Set(bag, run::kTextFill, NDmlFillConverter(nullptr).ConvertDmlFill(source));
  // A solid fill also sets the run's plain colour, so that kColor and the fill agree as closely as
  // a colour record allows.
  if (const auto* solid = std::get_if<dml::SolidFill>(&source)) {
    SetRunColorFromW14SolidFill(*solid, bag);
  }
}

void ConvertW14Effects(const wml::W14TextEffects& source, NTxEffectPool& pool,
                       NPropertyBagRef& bag) {
  if (source.glow) pool.Set(bag, run::kGlowEffect, ConvertGlowEffect(*source.glow));
  if (source.props3d) pool.Set(bag, run::kShape3D, ConvertProps3d(*source.props3d));
  if (source.reflection) {
    pool.Set(bag, run::kReflectionEffect, ConvertReflectionEffect(*source.reflection));
  }
  if (source.shadow) pool.Set(bag, run::kShadowEffect, ConvertShadowEffect(*source.shadow));
  if (source.fill) ConvertTextFill(*source.fill, pool, bag);
  if (source.outline) pool.Set(bag, run::kTextOutline, ConvertDmlOutline(*source.outline, nullptr));
  if (source.scene3d) pool.Set(bag, run::kScene3D, ConvertScene3d(*source.scene3d));
}

}  // namespace

void ConvertRunEffects(NTxDocumentImporter& importer, const wml::RunPr& source,
                       NPropertyBagRef& bag) {
  if (importer.GetHostCompatibilityVersion() < kFirstVersionWithEffects) return;
  NTxEffectPool& pool = importer.GetEffectPool();
  // This has to come before the stated effects, so that a stated shadow, fill or outline replaces
  // the one made from a flag.
  if (importer.GetImportMode().IsModeClass01Or04()) ConvertLegacyRunEffects(pool, bag);

  const wml::W14TextEffects* effects = source.rare ? source.rare->effects.get() : nullptr;
  if (effects) ConvertW14Effects(*effects, pool, bag);
  // A fill element in the source settles the matter even if it put no fill into the bag; the run's
  // colour must not stand in for it.
  if (effects && effects->hasFillElement) return;
  const ColorRecord* color = bag.Get(run::kColor);
  // A fill that is already there, such as the empty one of an outlined run, is kept.
  if (color && !bag.Get(run::kTextFill)) pool.SetSolidFill(bag, *color);
}

}  // namespace inlet
