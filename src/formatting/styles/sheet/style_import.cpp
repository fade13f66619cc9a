/*
 * Takes the collected styles one by one, finds the host style that matches by index or name, and
 * then maps the style to it, overwrites it or creates a new one. A Target carries that decision
 * from GetOrCreateHostStyle to the steps that write properties, attach the companion and commit.
 * What each style did is recorded in the shared StyleBuild, from which the later steps resolve
 * bases and next styles, flatten and link lists. In a plain open the document's definitions win;
 * otherwise the user's own versions are kept.
 */
#include "formatting/styles/sheet/style_import.h"

#include "formatting/styles/host_style.h"
#include "formatting/styles/sheet/style_comparison.h"
#include "formatting/styles/sheet/style_links.h"
#include "framework/importer.h"
#include "platform/host/document.h"
#include "platform/host/protection.h"

namespace inlet {
namespace {

StyleFlags PackHostStyleFlags(const NTxStyle& style) {
  using namespace style_flag;
  // Table styles are always hidden, paragraph styles only on request, and the request of a
  // character style is ignored.
  const bool isHidden =
      style.type == StyleType::Table || (style.type == StyleType::Paragraph && style.isHidden);
  const StyleVisibility& visibility = style.visibility;
  return (isHidden ? kHidden : 0) | (visibility.isLocked ? kLocked : 0) |
         (visibility.isSemiHidden ? kSemiHidden : 0) |
         (visibility.unhideWhenUsed ? kUnhideWhenUsed : 0) | (visibility.isQFormat ? kQFormat : 0);
}

bool IsStyleRestricted(NTxDocumentImporter& importer) {
  const auto options = GetService<INTxDocumentOptions>(importer.GetHostDocument());
  return options && options->IsStyleRestricted();
}

/// The whole table's paragraph and run properties are the style's own bag and its companion's.
void WriteTableStyleBags(const NTxStyle& style, INTxHostStyle& target) {
  using Set = NTxTableStyleBagSet;
  // Row and cell bags are written from region 0 on, paragraph and run bags from region 1, since
  // the first region's go to the style's own bag below and to the companion in ImportTableStyle.
  const auto write = [&](size_t first, lum::NPropertyBagRef Set::*member, auto setter) {
    for (size_t i = first; i < style.regions.size(); ++i) {
      const lum::NPropertyBagRef& bag = style.regions[i].*member;
      if (bag) (target.*setter)(static_cast<wml::TableRegion>(i), bag);
    }
  };
  write(0, &Set::rowBag, &INTxHostStyle::SetConditionalRowBag);
  write(0, &Set::cellBag, &INTxHostStyle::SetConditionalCellBag);
  if (style.paragraphBag) target.SetPropertyBag(style.paragraphBag);
  write(1, &Set::paragraphBag, &INTxHostStyle::SetConditionalParagraphBag);
  write(1, &Set::runBag, &INTxHostStyle::SetConditionalRunBag);
}

}  // namespace

// The restriction and the names are initialised from m_isPlainOpen, so that member must stay
// declared before them. A plain open is never restricted.
StyleImport::StyleImport(StyleBuild& build)
    : m_build(build),
      m_isPlainOpen(build.importer.GetImportMode().IsOpenMode()),
      m_isRestricted(!m_isPlainOpen && IsStyleRestricted(build.importer)),
      m_names(build.sheet, m_isPlainOpen) {}

void StyleImport::ApplyLatentStyles() {
  for (const auto& [index, visibility] : m_build.collected.latentStyles) {
    if (m_build.importer.IsCancelled()) break;
    const auto style = FindStyle(m_build.sheet, index);
    // Latent settings only adjust styles that the sheet already has; none is created for them.
    if (!style) continue;
    if (visibility.isLocked) {
      style->Lock();
    } else {
      style->Unlock();
    }
    style->SetSemiHidden(visibility.isSemiHidden);
    style->SetUnhideWhenUsed(visibility.unhideWhenUsed);
    style->SetQFormat(visibility.isQFormat);
    style->SetUIPriority(visibility.uiPriority);
  }
}

void StyleImport::ImportStyles() {
  std::vector<NTxStyle>& styles = m_build.collected.styles;
  m_build.collectedById.reserve(styles.size());
  m_build.stylesById.reserve(styles.size());
  for (const NTxStyle& style : styles) {
    // The map is complete before the first import because a style may name a base that comes later
    // in the list. It points into the vector, which must not grow or be reordered during the
    // build. Of two styles with the same id, the last one wins.
    if (!style.id.empty()) m_build.collectedById[style.id] = &style;
  }
  for (size_t i = 0; i < styles.size() && !m_build.importer.IsCancelled(); ++i) {
    NTxStyle& style = styles[i];
    if (style.index == BuiltinStyle::DefaultParagraphFont) {
      m_build.defaultParagraphFontId = style.id;
    }
    // The name is needed before ImportStyle, which looks for host styles by it.
    if (style.name.empty()) style.name = MakeNumberedName(u"_Style ", i);
    ImportStyle(style);
  }
}

void StyleImport::ImportStyle(NTxStyle& style) {
  const auto existing = FindHostStyle(style);
  if (!ShouldImportStyle(existing.Get())) return;
  // This comes before anything reads the base, so that neither HostBaseDiffers nor CommitStyle
  // sees one of another type.
  DropForeignBasedOn(style);
  // The style is only mapped: its id leads to the host's style, but no base or written mark is
  // recorded, so base resolution and flattening pass it by.
  if (existing && m_build.importer.GetImportMode().HasFlag(mode::kKeepHostStyles)) {
    return MapStyle(style, *existing);
  }
  switch (style.type) {
    case StyleType::Paragraph: return ImportParagraphStyle(style, existing.Get());
    case StyleType::Character: return ImportCharacterStyle(style, existing.Get());
    case StyleType::Table: return ImportTableStyle(style, existing.Get());
  }
}

bool StyleImport::ShouldImportStyle(INTxHostStyle* existing) const {
  // Under restriction a style without a host counterpart is not created, and a locked one is not
  // touched.
  return !m_isRestricted || (existing && (existing->Flags() & style_flag::kLocked) == 0);
}

void StyleImport::DropForeignBasedOn(NTxStyle& style) const {
  const auto base = m_build.collectedById.find(style.basedOn);
  // A base id that no collected style has is left as it is.
  if (base != m_build.collectedById.end() && base->second->type != style.type) style.basedOn = {};
}

void StyleImport::ImportParagraphStyle(NTxStyle& style, INTxHostStyle* existing) {
  // The linked style is found only if it was imported earlier. If it comes later,
  // ImportCharacterStyle makes the pair, so the order in the document does not matter.
  INTxHostStyle* const link = FindById(style.link, StyleType::Character);
  if (existing) m_names.AvoidCharacterStyleName(style, *existing);
  if (IsUsersVersion(style, existing) &&
      !DoStylePropsDiffer(*existing, style.paragraphBag, style.runBag)) {
    MapStyle(style, *existing);
    return LinkParagraphAndCharacterStyle(existing, link, m_isPlainOpen);
  }

  const Target target = GetOrCreateHostStyle(style);
  if (!target.style) return;
  if (target.takesProperties) {
    target.style->SetPropertyBag(style.paragraphBag);
    m_build.deferred.push_back(target.style);
  }
  // The run properties are attached before the link is made, because
  // LinkParagraphAndCharacterStyle may copy them to the character style.
  ImportCompanion(style, target);
  // Kept as an id, since the next style may not have been imported yet; ResolveNextStyles looks it
  // up.
  m_build.nextIds.emplace_back(target.style.Get(), style.next);
  LinkParagraphAndCharacterStyle(target.style.Get(), link, m_isPlainOpen);
  CommitStyle(style, target);
}

void StyleImport::ImportCharacterStyle(NTxStyle& style, INTxHostStyle* existing) {
  // For a built-in style only the host style with the same index is a rival, so a paragraph style
  // that merely shares its name does not stop the import here.
  const auto rival = IsBuiltin(style.index) ? FindStyle(m_build.sheet, style.index) : existing;
  if (existing && IsOfType(rival.Get(), StyleType::Paragraph)) {
    // The paragraph style keeps the name and the character style is dropped without being mapped,
    // so its id leads nowhere in the host.
    if (!m_isPlainOpen || IsBuiltin(existing->GetBuiltinIndex())) return;
    // A name taken by a companion that the import made stays there and the new style is renamed.
    // Otherwise the host is asked to free the name.
    if (m_names.IsCompanionNameCreated(*existing)) {
      m_names.GiveUniqueName(style, style.name);
    } else {
      m_build.sheet.ReleaseName(style.name);
    }
  }
  if (IsUsersVersion(style, existing) && !DoesStyleRunBagDiffer(*existing, style.runBag)) {
    return MapStyle(style, *existing);
  }

  const Target target = GetOrCreateHostStyle(style);
  if (!target.style) return;
  if (target.takesProperties) target.style->SetPropertyBag(style.runBag);
  LinkParagraphAndCharacterStyle(FindById(style.link, StyleType::Paragraph), target.style.Get(),
                                 m_isPlainOpen);
  CommitStyle(style, target);
}

void StyleImport::ImportTableStyle(NTxStyle& style, INTxHostStyle* existing) {
  if (existing) m_names.AvoidCharacterStyleName(style, *existing);
  // Unlike the other types, a table style is not compared: the user's version stays whatever its
  // properties are.
  if (IsUsersVersion(style, existing)) return MapStyle(style, *existing);

  const Target target = GetOrCreateHostStyle(style);
  if (!target.style) return;
  if (target.takesProperties) WriteTableStyleBags(style, *target.style);
  if (style.runBag) ImportCompanion(style, target);
  CommitStyle(style, target);
}

void StyleImport::ImportCompanion(const NTxStyle& style, const Target& target) {
  const auto companion = m_names.GetOrCreateCompanionRunStyle(style, *target.style);
  if (!companion) return;
  // A companion without a bag is filled even when the style keeps its own properties.
  if (target.takesProperties || !BagOf(companion.Get())) companion->SetPropertyBag(style.runBag);
  target.style->AttachRunProperties(*companion);
}

ComPtr<INTxHostStyle> StyleImport::FindHostStyle(const NTxStyle& style) const {
  auto found = FindStyle(m_build.sheet, style.index);
  return found ? found : FindStyle(m_build.sheet, style.name);
}

INTxHostStyle* StyleImport::FindById(WStrView id, StyleType type) const {
  return FindHostStyleById(m_build.stylesById, id, type);
}

// In a plain open nothing counts as the user's. A paragraph style also counts as changed when only
// its linked character style was.
bool StyleImport::IsUsersVersion(const NTxStyle& style, INTxHostStyle* existing) const {
  if (m_isPlainOpen || !IsOfType(existing, style.type)) return false;
  return IsChangedByUser(existing) ||
         (style.type == StyleType::Paragraph && IsChangedByUser(LinkOf(existing).Get()));
}

bool StyleImport::GivesWay(NTxStyle& style, INTxHostStyle& existing) {
  // True tells the caller to create a new style, so each way to it first deals with the clash of
  // names.
  if (m_isPlainOpen ? m_names.ResolveOpenNameConflict(style, existing)
                    : m_names.RenameHostStyleIfCreated(style.name)) {
    return true;
  }
  // A style of another type, or another style's companion, cannot take these properties.
  if (existing.GetType() == style.type && !OwnerOf(&existing)) return false;
  m_names.GiveUniqueName(style, style.name);
  return true;
}

bool StyleImport::HostBaseDiffers(const NTxStyle& style, INTxHostStyle& existing) const {
  INTxHostStyle* const base = FindById(style.basedOn, style.type);
  const lum::NPropertyBagRef bag = BagOf(&existing);
  // False also when the base has no host style of this type or the existing style has no bag.
  return base && bag && GetStyleReference(bag) != base;
}

StyleImport::Target StyleImport::GetOrCreateHostStyle(NTxStyle& style) {
  // The lookup is repeated because the callers may have renamed the style or freed a host name
  // since the first one.
  const auto existing = FindHostStyle(style);
  if (!existing || GivesWay(style, *existing)) return CreateHostStyle(style);

  if (m_isPlainOpen) {
    existing->SetFlags(PackHostStyleFlags(style));
    existing->SetUIPriority(style.visibility.uiPriority);
    return {existing};
  }
  // Outside a plain open only an unchanged built-in style takes the imported properties; an
  // existing custom style keeps its own. If its base differs too, keepsBase preserves that base.
  return {.style = existing,
          .takesProperties = IsBuiltinStyleUnchanged(m_build.importer.GetHostDocument(), *existing),
          .keepsBase = style.type == StyleType::Paragraph && !IsBuiltin(style.index) &&
                       HostBaseDiffers(style, *existing)};
}

StyleImport::Target StyleImport::CreateHostStyle(const NTxStyle& style) {
  Target target;
  // A refusal gives a Target without a style, which the callers must test before they use it.
  if (Failed(m_build.sheet.CreateStyle(style.index, style.name, style.type,
                                       PackHostStyleFlags(style), style.visibility.uiPriority,
                                       target.style))) {
    return {};
  }
  if (style.type == StyleType::Character && !IsBuiltin(style.index)) {
    m_names.AddCreatedName(style.name);
  }
  return target;
}

void StyleImport::MapStyle(const NTxStyle& style, INTxHostStyle& hostStyle) {
  if (!style.id.empty()) m_build.stylesById[style.id] = &hostStyle;
  // Several collected styles may map to one host style; the last one mapped is then its source.
  if (style.type == StyleType::Paragraph) m_build.sources[&hostStyle] = &style;
}

void StyleImport::CommitStyle(const NTxStyle& style, const Target& target) {
  if (target.takesProperties) m_build.written.insert(target.style.Get());
  // A style that keeps its base stays out of this map, and ResolveStyleLinks sets bases only for
  // ids in it. An empty base is recorded as well.
  if (!target.keepsBase && !style.id.empty()) m_build.basedOn[style.type][style.id] = style.basedOn;
  MapStyle(style, *target.style);
  target.style->Commit();
}

}  // namespace inlet
