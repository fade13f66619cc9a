/*
 * Converts the properties of a section to a bag and gives it to the current story, as a break or
 * as its last section. Each way in ends in WriteSectionRecord, which completes the bag and tells
 * the two cases apart by whether there is a paragraph bag. EndsSection has to hold before
 * ImportSectionBreak, which reads the section unchecked.
 */
#include "content/sections/section_import.h"

#include "content/direct_formatting.h"
#include "formatting/sections/section_properties.h"
#include "formatting/settings/settings_sink.h"
#include "framework/capture_target.h"
#include "framework/dx_document.h"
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
  // The capture takes the section bag as converted, without the document's settings or the null
  // headers, and the other two bags are dropped. Returning here also means that no story is
  // needed.
  if (document.GetImportMode().IsModeClass02()) {
    return document.GetCaptureTarget().CaptureSectionBag(std::move(record.sectionBag));
  }
  if (document.IsCancelled()) return;

  CopyPropertiesExceptParent(document.GetSettingsSink().GetSectionSettings(), record.sectionBag);
  // Fills only the slots that are still missing: a section that names just a default header keeps
  // it and gets null references for the rest.
  MergeMissingProperties(GetNullHeadersAndFooters(), record.sectionBag);
  // Kept as long as the document, and most of its room is for properties that it lacks.
  record.sectionBag.Compact();
  NTxStoryContext& story = document.GetCurrentStory();
  if (record.paragraphBag) {
    story.InsertSectionBreak(record.sectionBag, record.paragraphBag, record.runBag);
  } else {
    story.SetSectionProperties(record.sectionBag, true);
  }
}

}  // namespace

bool EndsSection(NDxDocument& document, const wml::ParagraphPr* source) {
  // Without a story the section alone decides; the story is asked only when there is one.
  return source && source->section &&
         (!document.HasCurrentStory() || document.GetCurrentStory().CanInsertSectionBreak());
}

void ImportSectionBreak(NDxDocument& document,
                        const std::shared_ptr<const wml::ParagraphPr>& source) {
  NPropertyBagRef sectionBag = ConvertSectionProperties(document, *source->section);
  ParagraphBags bags = document.GetDirectFormatting().ImportSectionBreakProperties(source);
  WriteSectionRecord(document,
                     {std::move(sectionBag), std::move(bags.paragraph), std::move(bags.mark)});
}

void ImportFinalSection(NDxDocument& document, const wml::SectPr& source) {
  // The bags left out stay null, which marks the record as the final section.
  WriteSectionRecord(document, {ConvertSectionProperties(document, source)});
}

void WriteDefaultSection(NDxDocument& document) {
  const NTxImportMode& mode = document.GetImportMode();
  if (mode.IsOpenMode() || mode.IsModeClass08()) {
    WriteSectionRecord(document, {BuildDefaultSectionBag()});
  }
}

}  // namespace inlet
