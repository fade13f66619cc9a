/*
 * Turns the parsed styles part into plain records for the style-sheet builder. Latent styles and
 * document defaults are read first, then each style of a supported type is converted in file
 * order, with run bags shared between styles whose run properties are the same model. Table styles
 * take a detour through the document's style cache, which holds their entries by region. Their
 * inheritance is resolved once after the loop, when the styles have been added. Cancelling ends
 * the loops early and leaves a shorter result.
 */
#include "formatting/styles/collected_styles.h"

#include <unordered_map>

#include "formatting/properties/paragraph_properties.h"
#include "formatting/properties/run_properties.h"
#include "formatting/styles/builtin_style_names.h"
#include "formatting/styles/style_cache.h"
#include "framework/dx_document.h"
#include "platform/host/properties/paragraph.h"
#include "platform/host/properties/run.h"
#include "platform/lum/wml/styles/styles_part.h"
#include "platform/os/enum_map.h"

namespace inlet {
namespace {

/// The host takes latent settings for the built-in styles below this index only.
constexpr uint32_t kLatentStyleCount = 156;
// Marks a latent style for which the file gives no priority; 0 can't serve, as it is a priority
// that a file may state.
constexpr int32_t kNoPriority = -1;

// The sizes of a document that has no default run properties.
constexpr int32_t kFallbackFontSize = 210;
constexpr int32_t kFallbackComplexScriptFontSize = 220;

// Also decides which styles are collected: one whose type has no row here is left out of the
// result.
constexpr EnumMap<wml::StyleType, StyleType> kStyleTypes{
    {wml::StyleType::Paragraph, StyleType::Paragraph},
    {wml::StyleType::Character, StyleType::Character},
    {wml::StyleType::Table, StyleType::Table}};

// Each of the five settings falls back on its own, so a source that states only a priority changes
// that and takes the other four from the fallback.
StyleVisibility ConvertVisibility(const wml::StyleVisibility& source,
                                  const StyleVisibility& fallback) {
  return {source.isLocked.value_or(fallback.isLocked),
          source.isSemiHidden.value_or(fallback.isSemiHidden),
          source.unhideWhenUsed.value_or(fallback.unhideWhenUsed),
          source.isQFormat.value_or(fallback.isQFormat),
          source.uiPriority.value_or(fallback.uiPriority)};
}

// Starts with a record of defaults for each index and then overlays the exceptions. If the file
// lists only `heading 1` with priority 9, record 1 gets 9 and the other records keep the defaults.
std::vector<NTxLatentStyle> ReadLatentStyles(NDxDocument& document,
                                             const wml::LatentStyles& source) {
  const StyleVisibility defaults = ConvertVisibility(source.defaults, {.uiPriority = kNoPriority});
  std::vector<NTxLatentStyle> records;
  for (uint32_t index = 0; index < kLatentStyleCount; ++index) {
    // Position and index must coincide, because the exceptions are applied by subscript. Indexes
    // without a known name, such as 92, get a record too.
    records.push_back({BuiltinStyle{index}, defaults});
  }
  for (const wml::LatentStyleException& exception : source.exceptions) {
    if (document.IsCancelled()) break;
    const auto index = static_cast<size_t>(GetBuiltinStyleIndex(exception.name));
    // Drops styles beyond the latent range, such as `Light Shading` with index 158. It has to
    // catch `None` as well, so that value must not convert to a number below 156.
    if (index >= records.size()) continue;
    // The record's present value is the fallback, so a second exception for the same style adds to
    // the first.
    records[index].visibility = ConvertVisibility(exception.visibility, records[index].visibility);
  }
  return records;
}

lum::NPropertyBagRef MakeParagraphBag(NDxDocument& document, const wml::ParagraphPr* source,
                                      ConversionMode mode) {
  lum::NPropertyBagRef bag(GetDefaultParagraphTemplate());
  if (source) ConvertParagraphProperties(document, source, mode, bag);
  return bag;
}

lum::NPropertyBagRef MakeRunBag(NDxDocument& document, const wml::RunPr* source) {
  lum::NPropertyBagRef bag(GetDefaultRunTemplate());
  ConvertRunProperties(document, source, bag);
  return bag;
}

lum::NPropertyBagRef ConvertDefaultRunProperties(NDxDocument& document, const wml::RunPr* source) {
  lum::NPropertyBagRef bag = MakeRunBag(document, source);
  // The fallback sizes apply only when the whole element is absent. Default run properties that
  // merely omit a size don't get them.
  if (!source) {
    bag.Set(run::kFontSize, kFallbackFontSize);
    bag.Set(run::kComplexScriptFontSize, kFallbackComplexScriptFontSize);
  }
  return bag;
}

void FillStyleFromWmlStyle(const wml::WmlStyle& source, NTxStyle& style) {
  style.name = source.name;
  style.id = source.id;
  style.basedOn = source.basedOn;
  style.link = source.link;
  style.next = source.next;
  // A custom style that happens to be called `heading 1` must not take the place of the built-in
  // one.
  style.index = source.isCustom ? BuiltinStyle::None : GetBuiltinStyleIndex(source.name);
  style.isHidden = source.isHidden;
  // An absent priority becomes 0 here, not -1 as for latent styles.
  style.visibility = ConvertVisibility(source.visibility, {});
}

/// The run bags of the styles, one for each model: the markup cache gives alike run properties one
/// model, and bags are copied on write.
class StyleRunBags {
 public:
  explicit StyleRunBags(NDxDocument& document) : m_document(document) {}

  const lum::NPropertyBagRef& Of(const wml::RunPr* source) {
    // Null is a key like any other, so styles without run properties share one bag. The key is an
    // address, so the models must outlive this object.
    const auto [found, isNew] = m_bags.try_emplace(source);
    if (isNew) found->second = MakeRunBag(m_document, source);
    return found->second;
  }

 private:
  NDxDocument& m_document;
  std::unordered_map<const wml::RunPr*, lum::NPropertyBagRef> m_bags;
};

void CollectCharacterStyle(const wml::WmlStyle& source, StyleRunBags& runBags, NTxStyle& style) {
  style.runBag = runBags.Of(source.formatting.run.get());
}

void CollectParagraphStyle(NDxDocument& document, const wml::WmlStyle& source,
                           StyleRunBags& runBags, NTxStyle& style) {
  const wml::ParagraphPr* properties = source.formatting.paragraph.get();
  style.paragraphBag = MakeParagraphBag(document, properties, ConversionMode::ParagraphStyle);
  if (properties) style.tabs = ConvertTabList(*properties);
  style.runBag = runBags.Of(source.formatting.run.get());
}

void CollectTableStyle(NDxDocument& document, const wml::WmlStyle& source, NTxStyle& style) {
  const NTxTableStyleEntry* entry = document.GetStyleCache().AddTableStyle(document, source);
  // Without an entry the style is still collected, with its names but no formatting.
  if (!entry) return;
  // Copied before inheritance is resolved, so the record holds what the style itself states.
  style.regions.assign(entry->regions.begin(), entry->regions.end());
  style.paragraphBag = (*entry)[wml::TableRegion::WholeTable].paragraphBag;
  style.runBag = (*entry)[wml::TableRegion::WholeTable].runBag;
}

NTxStyle CollectStyle(NDxDocument& document, const wml::WmlStyle& source, StyleType type,
                      StyleRunBags& runBags) {
  NTxStyle style;
  style.type = type;
  FillStyleFromWmlStyle(source, style);
  switch (type) {
    case StyleType::Paragraph: CollectParagraphStyle(document, source, runBags, style); break;
    case StyleType::Character: CollectCharacterStyle(source, runBags, style); break;
    case StyleType::Table: CollectTableStyle(document, source, style); break;
  }
  return style;
}

}  // namespace

NTxCollectedStyles CollectStyles(NDxDocument& document, const wml::WmlStyles& source) {
  NTxCollectedStyles collected;
  if (const wml::LatentStyles* latent = source.GetLatentStyles()) {
    collected.latentStyles = ReadLatentStyles(document, *latent);
  }
  if (const wml::ParagraphPr* defaults = source.GetDefParagraphPr()) {
    collected.defaultParagraphBag =
        MakeParagraphBag(document, defaults, ConversionMode::DocumentDefaults);
  }
  // Built even when the file has no defaults, unlike the paragraph bag above.
  collected.defaultRunBag = ConvertDefaultRunProperties(document, source.GetDefRunPr());

  collected.styles.reserve(source.GetStyles().size());
  StyleRunBags runBags(document);
  for (const wml::WmlStyle& style : source.GetStyles()) {
    if (document.IsCancelled()) break;
    if (const auto type = Lookup(kStyleTypes, style.type)) {
      collected.styles.push_back(CollectStyle(document, style, *type, runBags));
    }
  }
  // Has to follow the loop, since a table style may be based on one that stands later in the file.
  document.GetStyleCache().ResolveTableStyleInheritance();
  return collected;
}

}  // namespace inlet
