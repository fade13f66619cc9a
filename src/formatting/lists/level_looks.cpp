#include "formatting/lists/level_looks.h"

#include "formatting/properties/paragraph_properties.h"
#include "formatting/properties/run_properties.h"
#include "platform/host/properties/paragraph.h"
#include "platform/host/properties/run.h"
#include "platform/lum/wml/properties/paragraph_pr.h"
#include "platform/lum/wml/properties/run_pr.h"

namespace inlet {
namespace {

template <class Model, class Convert>
lum::NPropertyBagRef ConvertOnce(std::unordered_map<const Model*, lum::NPropertyBagRef>& looks,
                                 const Model* model, Convert convert) {
  if (const auto found = looks.find(model); found != looks.end()) return found->second;
  return looks.emplace(model, convert()).first->second;
}

/// Whether the properties, or those before their change, have what `has` looks for.
template <class Properties, class Has>
bool NowOrBefore(const Properties* properties, Has has) {
  if (!properties) return false;
  const Properties* former = properties->change ? properties->change->former.get() : nullptr;
  return has(*properties) || (former && has(*former));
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
  const auto namesNumbering = [](const wml::ParagraphPr& own) { return own.numbering != nullptr; };
  if (NowOrBefore(properties.get(), namesNumbering)) return convert();
  return ConvertOnce(m_paragraphs, properties.get(), convert);
}

lum::NPropertyBagRef LevelLooks::OfRun(NDxDocument& document,
                                       const std::shared_ptr<const wml::RunPr>& properties) {
  const auto convert = [&] {
    lum::NPropertyBagRef bag(GetDefaultRunTemplate());
    ConvertRunProperties(document, properties.get(), bag);
    return *m_bags.Share(bag);
  };
  // Styles may name lists while they are read, before the host has a character style.
  const auto namesStyle = [](const wml::RunPr& own) { return !own.styleId.empty(); };
  if (NowOrBefore(properties.get(), namesStyle)) return convert();
  return ConvertOnce(m_runs, properties.get(), convert);
}

}  // namespace inlet
