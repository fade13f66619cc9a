#include "formatting/styles/styles_part_holder.h"

#include "formatting/fonts/font_registry.h"
#include "formatting/fonts/theme_font.h"
#include "formatting/styles/collected_styles.h"
#include "formatting/styles/style_sheet_builder.h"
#include "framework/dx_document.h"
#include "platform/lum/wml/main_part.h"
#include "platform/lum/wml/styles/styles_part.h"

namespace inlet {
namespace {

NTxFontCollection ConvertDefaultFonts(const wml::RunPr* defaults) {
  NTxFontCollection collection;
  if (!defaults || !defaults->fonts) return collection;

  const auto add = [&](FontSlot slot, const wml::FontChoice& font) {
    if (font.theme) {
      collection.defaultsByTheme[slot] = MapThemeFontIndex(*font.theme);
    } else if (!font.name.empty()) {
      collection.defaultsByName[slot] = font.name;
    }
  };
  add(FontSlot::Ascii, defaults->fonts->ascii);
  add(FontSlot::EastAsian, defaults->fonts->eastAsian);
  add(FontSlot::ComplexScript, defaults->fonts->complexScript);
  add(FontSlot::HighAnsi, defaults->fonts->highAnsi);
  return collection;
}

}  // namespace

NTxStylesPartHolder::NTxStylesPartHolder(NDxDocument& document) : m_document(document) {}

NTxStylesPartHolder::~NTxStylesPartHolder() = default;

void NTxStylesPartHolder::ReadStyles() {
  const auto part = m_document.GetMainPart().GetStylesPart();
  if (!part && !m_document.GetImportMode().IsOpenMode()) return;

  const PartScope scope(m_document, part);
  const wml::WmlStyles& styles = LoadWmlStyles();
  m_document.GetFontRegistry().HandFontsToHost(ConvertDefaultFonts(styles.GetDefRunPr()));
  m_document.GetStyleSheetBuilder().Build(CollectStyles(m_document, styles));
  // The table styles' entries hold what the import needs of them, so the rest of the document can
  // take their room.
  m_styles->ForgetTableRegions();
}

const wml::WmlStyle* NTxStylesPartHolder::FindStyleById(WStrView id) {
  return LoadWmlStyles().GetById(id);
}

const wml::WmlStyles& NTxStylesPartHolder::LoadWmlStyles() {
  if (!m_styles) {
    m_styles = std::make_unique<wml::WmlStyles>();
    // The read reports any damage itself, and the styles before it are still good.
    if (const auto part = m_document.GetMainPart().GetStylesPart()) part->Read(*m_styles);
  }
  return *m_styles;
}

void ReadStylesStep(NDxDocument& document) {
  if (!document.IsCancelled()) document.GetStylesPartHolder().ReadStyles();
}

}  // namespace inlet
