#include "content/sections/section_import.h"

#include "formatting/properties/paragraph_properties.h"
#include "formatting/revisions/change_reduction.h"
#include "formatting/sections/section_properties.h"
#include "formatting/settings/settings_sink.h"
#include "framework/capture_target.h"
#include "framework/dx_document.h"
#include "platform/host/properties/paragraph.h"
#include "platform/host/properties/run.h"
#include "platform/host/properties/section.h"

namespace inlet {
namespace {

using lum::NPropertyBagRef;

struct SectionRecord {
  NPropertyBagRef sectionBag;
  // Of the break; null for the final section.
  NPropertyBagRef paragraphBag;
  NPropertyBagRef runBag;
};

/// A reference to no story in each slot; all sections share its records.
const NPropertyBagRef& GetNullHeadersAndFooters() {
  static const NPropertyBagRef kBag = [] {
    NPropertyBagRef bag(GetDefaultSectionTemplate());
    for (const auto& slot : section::kHeadersAndFooters) bag.Set(slot, {});
    return bag;
  }();
  return kBag;
}

void WriteSectionRecord(NDxDocument& document, SectionRecord record) {
  if (document.GetImportMode().IsModeClass02()) {
    return document.GetCaptureTarget().CaptureSectionBag(std::move(record.sectionBag));
  }
  if (document.IsCancelled()) return;

  CopyPropertiesExceptParent(document.GetSettingsSink().GetSectionSettings(), record.sectionBag);
  MergeMissingProperties(GetNullHeadersAndFooters(), record.sectionBag);
  NTxStoryContext& story = document.GetCurrentStory();
  if (record.paragraphBag) {
    story.InsertSectionBreak(record.sectionBag, record.paragraphBag, record.runBag);
  } else {
    story.SetSectionProperties(record.sectionBag, true);
  }
}

}  // namespace

bool EndsSection(NDxDocument& document, const wml::ParagraphPr* source) {
  return source && source->section &&
         (!document.HasCurrentStory() || document.GetCurrentStory().CanInsertSectionBreak());
}

void ImportSectionBreak(NDxDocument& document, const wml::ParagraphPr& source) {
  SectionRecord record{ConvertSectionProperties(document, *source.section),
                       NPropertyBagRef(GetDefaultParagraphTemplate()),
                       NPropertyBagRef(GetDefaultRunTemplate())};
  ConvertParagraphProperties(document, &source, ConversionMode::Paragraph, record.paragraphBag,
                             &record.runBag);
  if (!document.GetImportMode().IsModeClass02()) {
    NormalizeRunDirectFormatting(document, record.paragraphBag, record.runBag);
    NormalizeParagraphDirectFormatting(document, record.paragraphBag);
  }
  WriteSectionRecord(document, std::move(record));
}

void ImportFinalSection(NDxDocument& document, const wml::SectPr& source) {
  WriteSectionRecord(document, {ConvertSectionProperties(document, source)});
}

void WriteDefaultSection(NDxDocument& document) {
  const NTxImportMode& mode = document.GetImportMode();
  if (mode.IsOpenMode() || mode.IsModeClass08()) {
    WriteSectionRecord(document, {BuildDefaultSectionBag()});
  }
}

}  // namespace inlet
