#include "formatting/styles/styles_part_holder.h"

#include "formatting/fonts/font_registry.h"
#include "formatting/fonts/theme_font.h"
#include "formatting/styles/collected_styles.h"
#include "formatting/styles/style_sheet_builder.h"
#include "framework/dx_document.h"
#include "platform/lum/wml/main_part.h"
#include "platform/lum/wml/styles/styles_part.h"

namespace inlet {
NTxStylesPartHolder::NTxStylesPartHolder(NDxDocument& document) : m_document(document) {}

NTxStylesPartHolder::~NTxStylesPartHolder() = default;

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

}  // namespace inlet
