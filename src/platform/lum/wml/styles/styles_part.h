// The styles part: the document's defaults, its latent styles and its styles.
#pragma once

#include <deque>
#include <unordered_map>

#include "platform/lum/package/part.h"
#include "platform/lum/wml/styles/style.h"

namespace inlet::wml {

struct LatentStyleException {
  WStr name;
  StyleVisibility visibility;
};

/// How the built-in styles that the document does not define are offered.
struct LatentStyles {
  StyleVisibility defaults;
  std::vector<LatentStyleException> exceptions;
};

class WmlStyles {
 public:
  // Each is null when absent.
  const ParagraphPr* GetDefParagraphPr() const { return m_defaultParagraph.get(); }
  const RunPr* GetDefRunPr() const { return m_defaultRun.get(); }
  const LatentStyles* GetLatentStyles() const { return m_latentStyles.get(); }

  /// In the order of the file.
  const std::deque<WmlStyle>& GetStyles() const { return m_styles; }
  /// The last style that has the id, or null.
  const WmlStyle* GetById(WStrView id) const;

  /// Frees the regions of the table styles, for once their formatting has been converted.
  void ForgetTableRegions();

 private:
  friend struct WmlStylesPart;

  void ReadChild(const xml::Element& element, const lum::Part& part);
  void ReadDefaults(const xml::Element& element);
  void Add(WmlStyle style);

  std::unique_ptr<ParagraphPr> m_defaultParagraph;
  std::unique_ptr<RunPr> m_defaultRun;
  std::unique_ptr<LatentStyles> m_latentStyles;
  std::deque<WmlStyle> m_styles;
  std::unordered_map<WStrView, const WmlStyle*> m_stylesById;
};

struct WmlStylesPart : lum::Part {
  static constexpr std::string_view kRelationship = "styles";

  /// After a failure `styles` holds what came before the damage.
  HRESULT Read(WmlStyles& styles) const;
};

}  // namespace inlet::wml
