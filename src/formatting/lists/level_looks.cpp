#include "formatting/lists/level_looks.h"

#include "formatting/properties/paragraph_properties.h"
#include "formatting/properties/run_properties.h"
#include "platform/host/properties/paragraph.h"
#include "platform/host/properties/run.h"
#include "platform/lum/wml/properties/paragraph_pr.h"

namespace inlet {
namespace {

template <class Model, class Convert>
lum::NPropertyBagRef ConvertOnce(std::unordered_map<const Model*, lum::NPropertyBagRef>& looks,
                                 const Model* model, Convert convert) {
  if (const auto found = looks.find(model); found != looks.end()) return found->second;
  return looks.emplace(model, convert()).first->second;
}

bool NamesNumbering(const wml::ParagraphPr* properties) {
  if (!properties) return false;
  const wml::ParagraphPr* former = properties->change ? properties->change->former.get() : nullptr;
  return properties->numbering || (former && former->numbering);
}

}  // namespace

lum::NPropertyBagRef LevelLooks::OfParagraph(
    NDxDocument& document, const std::shared_ptr<const wml::ParagraphPr>& properties) {
  const auto convert = [&] {
    lum::NPropertyBagRef bag(GetDefaultParagraphTemplate());
    ConvertParagraphProperties(document, properties.get(), ConversionMode::ListLevel, bag);
    return *m_bags.Share(bag);
  };
  // A numbering that a level names, now or before a change, has a list only once it is
  // converted, so the bag depends on when.
  if (NamesNumbering(properties.get())) return convert();
  return ConvertOnce(m_paragraphs, properties.get(), convert);
}

lum::NPropertyBagRef LevelLooks::OfRun(NDxDocument& document,
                                       const std::shared_ptr<const wml::RunPr>& properties) {
  return ConvertOnce(m_runs, properties.get(), [&] {
    lum::NPropertyBagRef bag(GetDefaultRunTemplate());
    ConvertRunProperties(document, properties.get(), bag);
    return *m_bags.Share(bag);
  });
}

}  // namespace inlet
