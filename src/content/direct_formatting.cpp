/*
 * Converts the properties of paragraphs, runs and section breaks to bags, and returns an earlier
 * result when the same model comes back in the same surroundings. The Import methods decide
 * whether a result may be kept, and the Convert functions do the work: markup first, then toggles
 * and table style, then normalization. A run is converted against its paragraph's bag, so the
 * paragraph must come first.
 */
#include "content/direct_formatting.h"

#include <utility>

#include "formatting/properties/paragraph_properties.h"
#include "formatting/properties/run_properties.h"
#include "formatting/revisions/change_reduction.h"
#include "formatting/styles/style_chains.h"
#include "formatting/styles/table_style_application.h"
#include "formatting/styles/table_style_context.h"
#include "formatting/styles/toggle_handle.h"
#include "framework/dx_document.h"
#include "platform/host/properties/paragraph.h"
#include "platform/host/properties/run.h"
#include "platform/lum/wml/properties/paragraph_pr.h"

namespace inlet {
namespace {

void CompleteRunBag(NDxDocument& document, const lum::NPropertyBagRef& paragraphBag,
                    lum::NPropertyBagRef& bag) {
  // The bag must already hold the run's own properties. Normalization comes last so that it sees
  // what the toggles and the table style have put in.
  document.GetToggleHandle().ResolveToggleProperties(paragraphBag, bag);
  ApplyTableStyleToRunBag(document, paragraphBag, bag);
  NormalizeRunDirectFormatting(document, paragraphBag, bag);
}

ParagraphBags ConvertParagraph(NDxDocument& document, const wml::ParagraphPr* properties) {
  ParagraphBags bags{lum::NPropertyBagRef(GetDefaultParagraphTemplate()),
                     lum::NPropertyBagRef(GetDefaultRunTemplate())};

  // A w:pPr that stands directly in a cell lies under the next paragraph's own, the newest on top.
  auto sets = std::exchange(document.GetQueuedParagraphSets(), {});
  // The queue was emptied first because each set goes through ConvertParagraph too, which would
  // otherwise take the same queue again. Merging only fills gaps, so with A queued before B, B is
  // merged first and A adds just what B lacks.
  for (; !sets.empty() && !document.IsCancelled(); sets.pop_back()) {
    const ParagraphBags queued = ConvertParagraph(document, sets.back());
    MergeMissingProperties(queued.paragraph, bags.paragraph);
    MergeMissingProperties(queued.mark, bags.mark);
  }

  ConvertParagraphProperties(document, properties, ConversionMode::Paragraph, bags.paragraph,
                             &bags.mark);
  // In this mode the bags hold the converted markup alone, without table style or normalization.
  if (document.GetImportMode().IsModeClass02()) return bags;

  // The mark is completed while the paragraph bag still lacks the table style's values and is not
  // normalized. Another order would change what these steps read from it.
  CompleteRunBag(document, bags.paragraph, bags.mark);
  ApplyTableStyleToParagraphBag(document, bags.paragraph);
  NormalizeParagraphDirectFormatting(document, bags.paragraph);
  return bags;
}

ParagraphBags ConvertSectionBreak(NDxDocument& document, const wml::ParagraphPr* properties) {
  ParagraphBags bags{lum::NPropertyBagRef(GetDefaultParagraphTemplate()),
                     lum::NPropertyBagRef(GetDefaultRunTemplate())};
  ConvertParagraphProperties(document, properties, ConversionMode::Paragraph, bags.paragraph,
                             &bags.mark);
  if (!document.GetImportMode().IsModeClass02()) {
    NormalizeRunDirectFormatting(document, bags.paragraph, bags.mark);
    NormalizeParagraphDirectFormatting(document, bags.paragraph);
  }
  return bags;
}

lum::NPropertyBagRef ConvertRun(NDxDocument& document, const lum::NPropertyBagRef& paragraphBag,
                                const wml::RunPr* properties) {
  lum::NPropertyBagRef bag(GetDefaultRunTemplate());
  ConvertRunProperties(document, properties, bag);
  if (!document.GetImportMode().IsModeClass02()) CompleteRunBag(document, paragraphBag, bag);
  return bag;
}

bool IsTracked(const wml::RunPr* run) { return run && (run->change || run->revisions); }

bool IsTracked(const wml::ParagraphPr* paragraph) {
  // A change on the mark counts as well, since the mark's bag comes from the same model.
  return paragraph && (paragraph->change || IsTracked(paragraph->markProperties.get()));
}

const NTxTableStyleBagSet* FindTableStyleText(NDxDocument& document) {
  const NTxTableStyleContext* context = FindCurrentTableStyleEntry(document);
  return context ? &context->Text() : nullptr;
}

}  // namespace

ParagraphBags DirectFormatting::ImportParagraphProperties(
    const std::shared_ptr<const wml::ParagraphPr>& properties) {
  const auto convert = [&] { return ConvertParagraph(m_document, properties.get()); };
  // Queued sets affect the result but are not part of the key. A kept result would also leave them
  // in the queue for a later paragraph.
  if (IsTracked(properties.get()) || !m_document.GetQueuedParagraphSets().empty() ||
      !CanComeAgain(properties)) {
    return convert();
  }
  // Two paragraphs with one model share a result inside the same table style, and the model is
  // converted again under another. The paragraph style stays null in the key.
  return m_paragraphs.ConvertOnce(properties, {properties.get(), FindTableStyleText(m_document)},
                                  convert);
}

lum::NPropertyBagRef DirectFormatting::ImportRunProperties(
    const lum::NPropertyBagRef& paragraphBag, const std::shared_ptr<const wml::RunPr>& properties) {
  const auto convert = [&] { return ConvertRun(m_document, paragraphBag, properties.get()); };
  if (IsTracked(properties.get()) || !CanComeAgain(properties)) return convert();
  const NTxTableStyleBagSet* tableStyle = FindTableStyleText(m_document);
  // The paragraph's style only counts against a character style's toggles or a table style's.
  const bool isStyled = tableStyle || (properties && !properties->styleId.empty());
  // A run without a character style and outside a table style gets null as its paragraph style, so
  // paragraphs of different styles share its bag. With a style id, each paragraph style has its
  // own entry.
  return m_runs.ConvertOnce(
      properties,
      {properties.get(), tableStyle, isStyled ? GetParagraphStyle(paragraphBag) : nullptr},
      convert);
}

ParagraphBags DirectFormatting::ImportSectionBreakProperties(
    const std::shared_ptr<const wml::ParagraphPr>& properties) {
  const auto convert = [&] { return ConvertSectionBreak(m_document, properties.get()); };
  if (IsTracked(properties.get())) return convert();
  // The table style is null because ConvertSectionBreak applies none, so the model alone decides
  // the result.
  return m_sectionBreaks.ConvertOnce(properties, {properties.get(), nullptr, nullptr}, convert);
}

size_t DirectFormatting::LookHash::operator()(const Look& look) const noexcept {
  // Addresses are hashed, not contents, in line with the comparison in Look: two models with equal
  // content are still two entries.
  const std::hash<const void*> hash;
  return MixHash(MixHash(hash(look.model), hash(look.tableStyle)), hash(look.paragraphStyle));
}

}  // namespace inlet
