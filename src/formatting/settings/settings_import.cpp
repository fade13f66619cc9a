/*
 * Reads the settings part and carries its contents to the host, mostly through the settings sink.
 * ReadSettingsStep admits only opening and inserting; ReadSettingsPart then makes the part current
 * and parses it, and ApplySettings chooses what applies to the mode. Write protection goes first,
 * since a refusal must stop the other settings of an opened document. ApplyToOpenedDocument sends
 * those in a fixed order, mixing table rows with steps for values that need more than a lookup.
 * Some of these are only stored in the sink until its Finish.
 */
#include "formatting/settings/settings_import.h"

#include <algorithm>
#include <unordered_set>

#include "content/notes/foot_endnote.h"
#include "drawing/drawing_importer.h"
#include "formatting/properties/language.h"
#include "formatting/settings/attached_templates.h"
#include "formatting/settings/compat_import.h"
#include "formatting/settings/local_path.h"
#include "formatting/settings/mail_merge_import.h"
#include "formatting/settings/protection_import.h"
#include "formatting/settings/setting_tables.h"
#include "formatting/settings/variables_import.h"
#include "framework/dx_document.h"

namespace inlet {
namespace {

using namespace setting_tables;

constexpr int32_t kVersionOf2003 = 11;

// The main part's content type decides, not a file name. Both the plain and the macro-enabled
// template types count, in any letter case.
bool IsTemplate(const lum::Part& mainPart) {
  const WStr type = FromUtf8(mainPart.GetContentType());
  return EqualsIgnoringCase(
             type,
             u"application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml") ||
         EqualsIgnoringCase(type,
                            u"application/vnd.ms-word.template.macroEnabledTemplate.main+xml");
}

// A list of characters has effect together with the Custom rules, so the two are sent as a pair;
// without a list neither is touched.
void ApplyLineBreakList(NTxSettingsSink& sink, const Property<WStr>& list,
                        const std::optional<WStr>& characters) {
  if (!characters) return;
  sink.Set(list, *characters);
  sink.Set(setting::kLineBreakRules, setting::LineBreakRules::Custom);
}

// An explicit 0 sends the flag as false but no version. The compat block follows, so a version
// sent from there would replace the 11 set here.
void ApplyCompatibility(NTxSettingsSink& sink, const wml::Settings& settings) {
  if (const auto isOld = FindValue(settings.values, w_uiCompat97To2003)) {
    sink.Set(setting::kUiCompat97To2003, *isOld != 0);
    if (*isOld) sink.Set(setting::kCompatibilityVersion, kVersionOf2003);
  }
  if (settings.compat) ApplyCompat(sink, *settings.compat);
}

void ApplyView(NTxSettingsSink& sink, const wml::Settings& settings) {
  // A view is sent even if the file names none: both an absent view and one without a row in
  // kViews become Print.
  sink.Set(setting::kView,
           Lookup(kViews, settings.view.value_or(wml::View::Print)).value_or(setting::View::Print));
  if (!settings.zoom) return;
  sink.SetIfPresent(setting::kZoomPercent, settings.zoom->percent);
  sink.Set(setting::kZoomKind, static_cast<int32_t>(settings.zoom->kind));
}

void ApplyBookletSheets(NTxSettingsSink& sink, const wml::SettingValues& values) {
  // The number of sheets is left to the host; a file says so with -4.
  constexpr uint16_t kAutomaticInFile = 0xFFFC;
  // The cast to 16 bits turns the file's -4 into 0xFFFC, which is sent as 0xFFFF; a plain count
  // such as 16 passes unchanged.
  constexpr uint16_t kAutomaticInHost = 0xFFFF;
  const auto value = FindValue(values, w_bookFoldPrintingSheets);
  if (!value) return;
  const auto sheets = static_cast<uint16_t>(*value);
  sink.Set(setting::kBookFoldPrintingSheets,
           sheets == kAutomaticInFile ? kAutomaticInHost : sheets);
}

void ApplySectionSettings(NTxSettingsSink& sink, const wml::SettingValues& values) {
  if (const auto isOn = FindValue(values, w_evenAndOddHeaders)) {
    sink.SetInEverySection(section::kEvenAndOddHeaders, *isOn != 0);
  }
  // Each element present overwrites the one before. With w_mirrorMargins at 1 and
  // w_bookFoldPrinting at 0, MirrorMargins is sent first and then None, so None remains.
  for (const auto& [element, pages] : kMultiplePages) {
    if (const auto isOn = FindValue(values, element)) {
      sink.SetInEverySection(section::kMultiplePages, *isOn ? pages : section::MultiplePages::None);
    }
  }
}

// The host's whole structure is overwritten, so a script without a tag gets the default of
// ThemeFontLanguages rather than keeping its earlier language.
void ApplyThemeFontLanguages(NDxDocument& document, const wml::ThemeFontLang& tags) {
  ThemeFontLanguages languages;
  if (tags.latin) languages.latin = LanguageTagToLcid(*tags.latin);
  if (tags.eastAsian) languages.eastAsian = LanguageTagToLcid(*tags.eastAsian);
  if (tags.complexScript) languages.complexScript = LanguageTagToLcid(*tags.complexScript);
  if (document.IsCancelled()) return;
  if (ThemeFontLanguages* target = document.GetHostDocument().GetThemeFontLanguages()) {
    *target = languages;
  }
}

/// Of several separators that the settings list, the last in the notes part counts.
bool HasEmptySeparator(NDxDocument& document, StoryKind kind, const std::vector<WStr>& ids) {
  if (ids.empty()) return false;
  const std::unordered_set<WStrView> listed(ids.begin(), ids.end());
  const auto& separators = document.GetFootEndnote().GetSeparatorList(kind);
  // Searching from the back finds the last match first: if the part holds a, b and c and the
  // settings list a and b, only b is examined.
  const auto last = std::find_if(separators.rbegin(), separators.rend(),
                                 [&](const auto& note) { return listed.contains(note.id); });
  // Ids that match no separator count as not empty, so a dangling reference does not switch
  // separators off.
  return last != separators.rend() && IsNoteContentEmpty(document, *last->contents);
}

void ApplyNoteSettings(NDxDocument& document, const wml::Settings& settings) {
  NTxSettingsSink& sink = document.GetSettingsSink();
  // The host has one switch for both kinds of note, so one empty separator is enough to turn it
  // off. Nothing is sent otherwise.
  if (HasEmptySeparator(document, StoryKind::Footnote, settings.specialFootnotes) ||
      HasEmptySeparator(document, StoryKind::Endnote, settings.specialEndnotes)) {
    sink.Set(setting::kNoteSeparators, false);
  }
  if (settings.endnotePosition) {
    sink.SetInEverySection(section::kEndnotesAtDocumentEnd,
                           settings.endnotePosition == wml::EndnotePosition::DocumentEnd);
  }
}

// The root goes through the same call as the other ids and differs only by the flag.
void ApplyRevisionSaveIds(NDxDocument& document, const wml::Settings& settings) {
  NTxSettingsSink& sink = document.GetSettingsSink();
  for (const uint32_t id : settings.rsids) {
    if (document.IsCancelled()) break;
    sink.PutSettingNumber(id, false);
  }
  if (settings.rsidRoot) sink.PutSettingNumber(*settings.rsidRoot, true);
}

void ApplyMath(NTxSettingsSink& sink, const wml::Settings& settings) {
  for (const auto& [element, property] : kMathRows) {
    if (const auto found = settings.math.find(element); found != settings.math.end()) {
      sink.Set(property, found->second);
    }
  }
}

/// The order counts: several elements feed one setting, and the last to arrive decides.
void ApplyToOpenedDocument(NDxDocument& document, const wml::Settings& settings) {
  NTxSettingsSink& sink = document.GetSettingsSink();
  const wml::SettingValues& values = settings.values;

  // Only true is ever sent; an ordinary document leaves the setting alone.
  if (IsTemplate(document.GetMainPart())) sink.Set(setting::kIsTemplate, true);
  if (settings.attachedTemplate) {
    // The id is resolved against the current part, which must still be the settings part. An
    // unknown id sends an empty string.
    sink.SetDocumentString(DocumentString::AttachedTemplate,
                           GetRelationshipLocalPath(document, *settings.attachedTemplate));
  }
  SendRows(sink, values, kPictureAndFontRows);
  ApplyLineBreakList(sink, setting::kNoLineBreaksAfter, settings.noLineBreaksAfter);
  ApplyLineBreakList(sink, setting::kNoLineBreaksBefore, settings.noLineBreaksBefore);
  SendRows(sink, values, kSpacingRows);
  ApplyCompatibility(sink, settings);
  SendRows(sink, values, kRevisionViewRows);
  ApplyView(sink, settings);
  if (settings.mailMerge) ApplyMailMerge(document, *settings.mailMerge);
  SendRows(sink, values, kTrackingRows);
  ApplyBookletSheets(sink, values);
  // Must stay behind the two line break lists, because its last row writes kLineBreakRules again.
  SendRows(sink, values, kLayoutRows);
  ApplySectionSettings(sink, values);
  if (settings.colorMapping) {
    document.GetDrawingImporter().ApplyColorSchemeMapping(*settings.colorMapping);
  }
  if (settings.shapeDefaults.defaults) {
    document.GetDrawingImporter().ImportShapeDefaults(settings.shapeDefaults.defaults);
  }
  if (settings.themeFontLang) ApplyThemeFontLanguages(document, *settings.themeFontLang);
  ApplyNoteSettings(document, settings);
  ApplyRevisionSaveIds(document, settings);
  if (settings.documentProtection) ApplyDocumentProtection(sink, *settings.documentProtection);
  // This only leaves a request in the sink, as the fields are not there yet in this first step.
  if (FindValue(values, w_updateFields).value_or(0)) sink.UpdateFieldsAtFinish();
  SendRows(sink, values, kPrivacyAndProofingRows);
  ApplyDocumentVariables(document, settings.variables);
  SendRows(sink, values, kEditingRows);
  ApplyMath(sink, settings);
  SendRows(sink, values, kClosingRows);
}

void AttachListedTemplates(NDxDocument& document, const wml::Settings& settings) {
  for (const WStr& name : settings.attachedSchemas) {
    AttachTemplate(document.GetHostDocument(), name);
  }
}

HRESULT ApplySettings(NDxDocument& document, const wml::Settings& settings) {
  const NTxImportMode& mode = document.GetImportMode();
  // In this mode the listed names are attached as templates and everything else, protection
  // included, is skipped.
  if (mode.IsModeClass08()) {
    AttachListedTemplates(document, settings);
    return S_OK;
  }
  const HRESULT result =
      settings.writeProtection ? ApplyWriteProtection(document, *settings.writeProtection) : S_OK;
  if (Succeeded(result) && mode.IsOpenMode()) ApplyToOpenedDocument(document, settings);
  // Shape layouts are imported for an insert as well, and even after a refused write protection,
  // whose result is still returned.
  document.GetDrawingImporter().ImportShapeLayouts(settings.shapeDefaults.layout,
                                                   settings.hdrShapeDefaults.layout);
  return result;
}

HRESULT ReadSettingsPart(NDxDocument& document) {
  const auto part = document.GetMainPart().GetSettingsPart();
  if (!part) return S_OK;
  // Must live until the settings are applied, because the template and mail merge paths are looked
  // up in the current part.
  const PartScope scope(document, part);
  wml::Settings settings;
  part->Read(settings);
  return ApplySettings(document, settings);
}

}  // namespace

HRESULT ReadSettingsStep(NDxDocument& document) {
  const NTxImportMode& mode = document.GetImportMode();
  return mode.IsOpenMode() || mode.IsInsert() ? ReadSettingsPart(document) : S_OK;
}

}  // namespace inlet
