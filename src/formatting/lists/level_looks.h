// The bags of the properties of list levels. Lists repeat the looks of their levels, and the core
// library gives the same model for the same markup, so a model is converted once, unless what it
// names may be made later, and equal bags are kept once.
#pragma once

#include <memory>
#include <unordered_map>

#include "values/bag_pool.h"

namespace inlet {

class NDxDocument;

namespace wml {
struct ParagraphPr;
struct RunPr;
}  // namespace wml

class LevelLooks {
 public:
  // `properties` may be null.
  lum::NPropertyBagRef OfParagraph(NDxDocument& document,
                                   const std::shared_ptr<const wml::ParagraphPr>& properties);
  lum::NPropertyBagRef OfRun(NDxDocument& document,
                             const std::shared_ptr<const wml::RunPr>& properties);

 private:
  BagPool m_bags;
  // The models are the levels', which outlive this.
  std::unordered_map<const wml::ParagraphPr*, lum::NPropertyBagRef> m_paragraphs;
  std::unordered_map<const wml::RunPr*, lum::NPropertyBagRef> m_runs;
};

}  // namespace inlet
