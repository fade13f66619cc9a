/*
 * Works out what each imported style would inherit in its document and what it inherits in the
 * host, and writes the difference into the style itself. A Flattener handles one style type: it
 * takes the build's map of bases, merges each chain once into a cached pair of bags, and compares
 * the two for the styles that need it. It relies on the import having filled the sets of collected
 * and written styles, and on the loops in the map having been broken.
 */
#include "formatting/styles/sheet/style_flattening.h"

#include "formatting/fonts/font_registry.h"
#include "formatting/styles/host_style.h"
#include "formatting/styles/style_chains.h"
#include "framework/importer.h"
#include "platform/host/properties/paragraph.h"
#include "platform/host/properties/run.h"
#include "platform/os/enum_map.h"

namespace inlet {
namespace {

constexpr EnumMap<PropertyId, FontSlot> kFontSlots{
    {run::kAsciiFont.id, FontSlot::Ascii},
    {run::kEastAsianFont.id, FontSlot::EastAsian},
    {run::kComplexScriptFont.id, FontSlot::ComplexScript},
    {run::kHighAnsiFont.id, FontSlot::HighAnsi}};

/// What a style and its bases give, as the document has them and as the host has them.
struct Versions {
  lum::NPropertyBagRef source;
  lum::NPropertyBagRef host;

  // The nearer bags go on top, so a derived style's value wins over its base's, on both sides
  // alike.
  void LayUnder(const lum::NPropertyBagRef& nearerSource, const lum::NPropertyBagRef& nearerHost) {
    source = LayOver(nearerSource, source);
    host = LayOver(nearerHost, host);
  }
};

struct Base {
  Versions paragraph;
  Versions run;
};

/// Adds to the bag of `style` what it lacks of the differences. `reset` gives the value, if any,
/// that undoes a property which only the host's base has.
template <class Reset>
void ApplyStyleDiff(const Versions& base, INTxHostStyle* style,
                    const NPropertyBagTemplate& bagTemplate, Reset&& reset) {
  if (!style) return;
  lum::NPropertyBagRef bag = BagOf(style);
  if (!bag) bag = lum::NPropertyBagRef(bagTemplate);

  for (const PropertyInfo& property : bagTemplate.entries) {
    const PropertyId id = property.id;
    // What the style sets itself already wins over any base. The two ids skipped here tie the bag
    // to its style and parent and are no formatting.
    if (id == lum::kBagStyle.id || id == lum::kParentBag.id || bag.Has(property)) continue;
    const PropertyValue* source = base.source.FindPropertyValue(id);
    const PropertyValue* host = base.host.FindPropertyValue(id);
    if (source) {
      // If the document's base gives 24 and the host's gives 22, the style takes 24; if both give
      // 24, inheritance already yields it and nothing is written.
      if (!host || *host != *source) bag.SetProperty(id, *source);
    } else if (host) {
      // The document's base leaves this property alone, so the host's value must be hidden by an
      // explicit reset. Without a reset value it stays inherited.
      if (const std::optional<PropertyValue> value = reset(property)) bag.SetProperty(id, *value);
    }
  }
  style->SetPropertyBag(bag);
}

/// Flattens the styles of one type.
class Flattener {
 public:
  Flattener(StyleBuild& build, StyleType type)
      : m_build(build), m_type(type), m_basedOn(build.basedOn[type]) {
    // The empty id ends every chain and carries the document's defaults, with nothing on the
    // host's side. It must be present before MergeChain runs, whose walk stops only at an id it
    // finds here.
    Base& noBase = m_bases[{}];
    noBase.paragraph.source = build.collected.defaultParagraphBag;
    noBase.run.source = build.collected.defaultRunBag;
  }

  void FlattenStyles() {
    for (const auto& [id, baseId] : m_basedOn) {
      INTxHostStyle* const style = FindById(id);
      // A written base already has the document's look, so only a base that the host kept calls
      // for flattening. Null is never in the set: a style without a host counterpart is skipped,
      // while a missing base counts as not written.
      if (m_build.written.contains(style) && !m_build.written.contains(FindById(baseId))) {
        Flatten(*style, MergeChain(baseId));
      }
    }
  }

 private:
  INTxHostStyle* FindById(WStrView id) const {
    return FindHostStyleById(m_build.stylesById, id, m_type);
  }

  ComPtr<INTxHostStyle> RunPartOf(INTxHostStyle* style) const {
    return m_type == StyleType::Character ? style : CompanionOf(style);
  }

  const Base& MergeChain(WStrView id) {
    std::vector<WStrView> path;
    // Collects the ids not merged yet. For C based on B based on A, the path is C, B, A, and the
    // loop below derives A first and C last. A loop among the ids would never end here.
    while (!m_bases.contains(id)) {
      path.push_back(id);
      const auto entry = m_basedOn.find(id);
      id = entry == m_basedOn.end() ? WStrView() : entry->second;
    }
    const Base* base = &m_bases[id];
    // The pointer to the base stays valid while the map grows, because unordered_map does not move
    // its elements.
    for (; !path.empty(); path.pop_back()) {
      base = &(m_bases[path.back()] = Derive(*base, path.back()));
    }
    return *base;
  }

  Base Derive(Base base, WStrView id) const {
    const auto found = m_build.collectedById.find(id);
    if (found == m_build.collectedById.end()) return base;
    INTxHostStyle* const hostStyle = FindById(id);
    if (m_type == StyleType::Paragraph) {
      base.paragraph.LayUnder(found->second->paragraphBag, BagOf(hostStyle));
    }
    base.run.LayUnder(found->second->runBag, BagOf(RunPartOf(hostStyle).Get()));
    return base;
  }

  void Flatten(INTxHostStyle& style, const Base& base) const {
    if (m_type == StyleType::Paragraph) {
      ApplyStyleDiff(base.paragraph, &style, GetDefaultParagraphTemplate(),
                     [](const PropertyInfo& property) { return property.defaultValue; });
    }
    ApplyStyleDiff(base.run, RunPartOf(&style).Get(), GetDefaultRunTemplate(),
                   [&](const PropertyInfo& property) { return GetRunResetValue(property); });
  }

  std::optional<PropertyValue> GetRunResetValue(const PropertyInfo& property) const {
    const auto slot = Lookup(kFontSlots, property.id);
    // Font properties are reset to the registry's default font for their slot instead of the
    // template's value. A negative index means there is none, and the property is then left unset.
    if (!slot) return property.defaultValue;
    const int32_t font = m_build.importer.GetFontRegistry().GetDefaultFontIndex(*slot);
    if (font < 0) return std::nullopt;
    return PropertyCodec<int32_t>::Encode(font);
  }

  StyleBuild& m_build;
  StyleType m_type;
  const BasedOnMap& m_basedOn;
  std::unordered_map<WStrView, Base> m_bases;
};

}  // namespace

void FlattenImportedStyles(StyleBuild& build) {
  Flattener(build, StyleType::Paragraph).FlattenStyles();
  Flattener(build, StyleType::Character).FlattenStyles();
}

}  // namespace inlet
