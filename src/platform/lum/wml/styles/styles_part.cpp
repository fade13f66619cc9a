/*
 * Loads the styles part into a WmlStyles: document defaults, latent styles and the styles
 * themselves, which are also indexed by id. The part calls ReadChild for its child elements and
 * passes itself along, as ReadStyle takes formatting from the part's markup cache. GetById then
 * answers from the index with a pointer to the stored style.
 */
#include "platform/lum/wml/styles/styles_part.h"

#include <vector>

#include "platform/lum/wml/main_part.h"
#include "platform/lum/xml/element.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

LatentStyleException ReadLatentStyleException(const xml::Element& element) {
  // The inner initialisers follow the member order of StyleVisibility; its first four share a
  // type, so a swap would compile unnoticed.
  return {element.String(w_name).value_or(WStr()),
          {element.Bool(w_locked), element.Bool(w_semiHidden), element.Bool(w_unhideWhenUsed),
           element.Bool(w_qFormat), element.Int(w_uiPriority)}};
}

std::unique_ptr<LatentStyles> ReadLatentStyles(const xml::Element& element) {
  auto styles = std::make_unique<LatentStyles>();
  styles->defaults = {element.Bool(w_defLockedState), element.Bool(w_defSemiHidden),
                      element.Bool(w_defUnhideWhenUsed), element.Bool(w_defQFormat),
                      element.Int(w_defUIPriority)};
  for (const xml::Element& child : element) {
    if (child.GetToken() != w_lsdException) continue;
    styles->exceptions.push_back(ReadLatentStyleException(child));
  }
  return styles;
}

}  // namespace

const WmlStyle* WmlStyles::GetById(WStrView id) const {
  const auto found = m_stylesById.find(id);
  return found == m_stylesById.end() ? nullptr : found->second;
}

void WmlStyles::ForgetTableRegions() {
  // Swapping with an empty vector gives the memory back, which clear() need not do. The styles
  // themselves stay in place, so pointers from GetById still point at them.
  for (WmlStyle& style : m_styles) std::vector<TableStylePr>().swap(style.regions);
}

void WmlStyles::ReadChild(const xml::Element& element, const lum::Part& part) {
  switch (element.GetToken()) {
    case w_docDefaults: ReadDefaults(element); break;
    case w_latentStyles: m_latentStyles = ReadLatentStyles(element); break;
    case w_style: Add(ReadStyle(element, part)); break;
    default: break;
  }
}

void WmlStyles::ReadDefaults(const xml::Element& element) {
  for (const xml::Element& wrapper : element) {
    if (wrapper.GetToken() == w_pPrDefault) {
      if (const xml::Element* child = wrapper.Child(w_pPr)) {
        m_defaultParagraph = ReadParagraphPr(*child);
      }
    } else if (wrapper.GetToken() == w_rPrDefault) {
      if (const xml::Element* child = wrapper.Child(w_rPr)) m_defaultRun = ReadRunPr(*child);
    }
  }
}

void WmlStyles::Add(WmlStyle style) {
  const WmlStyle& added = m_styles.emplace_back(std::move(style));
  // The index keeps the address of the stored style, so m_styles must not move its elements as it
  // grows. With a repeated id the later style is found, though both stay stored; a style without
  // an id is stored but not indexed.
  if (!added.id.empty()) m_stylesById[added.id] = &added;
}

std::optional<WmlStylesPart> WordMainPart::GetStylesPart() const {
  return FindRelated<WmlStylesPart>();
}

HRESULT WmlStylesPart::Read(WmlStyles& styles) const {
  return ReadChildren([&](const xml::Element& element) { styles.ReadChild(element, *this); });
}

}  // namespace inlet::wml
