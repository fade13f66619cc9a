/*
 * Fills a Settings from the children of the settings part, with one call of ReadSetting for each.
 * Elements with structure or a member of their own are handled by a case there; the rest fall
 * through to AddValue, which stores a single number under the element's token. Compat switches
 * take that same path into a map of their own. Nothing is cleared first, so lists such as rsids
 * and attachedSchemas grow if the same Settings is read into twice.
 */
#include "platform/lum/wml/settings/settings.h"

#include "platform/lum/vml/reader.h"
#include "platform/lum/wml/main_part.h"
#include "platform/lum/xml/element.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

constexpr NameMap<View> kViews{{"none", View::None},       {"print", View::Print},
                               {"outline", View::Outline}, {"masterPages", View::MasterPages},
                               {"normal", View::Normal},   {"web", View::Web}};

constexpr NameMap<Zoom::Kind> kZoomKinds{{"fullPage", Zoom::Kind::FullPage},
                                         {"bestFit", Zoom::Kind::BestFit},
                                         {"textFit", Zoom::Kind::TextFit}};

// The numbers go straight into SettingValues, which holds int32_t, so this choice needs no enum.
constexpr NameMap<int32_t> kCharacterSpacings{
    {"doNotCompress", 0}, {"compressPunctuation", 1}, {"compressPunctuationAndJapaneseKana", 2}};

constexpr NameMap<EndnotePosition> kEndnotePositions{{"sectEnd", EndnotePosition::SectionEnd},
                                                     {"docEnd", EndnotePosition::DocumentEnd}};

// Picks the form of the value by token. Because unlisted tokens are read as switches, a new
// element that holds a length or a number needs a case here, or it would be taken as on or off.
std::optional<int32_t> ReadValue(const xml::Element& element) {
  switch (element.GetToken()) {
    case w_defaultTabStop:
    case w_hyphenationZone:
    case w_drawingGridHorizontalSpacing:
    case w_drawingGridVerticalSpacing:
    case w_drawingGridHorizontalOrigin:
    case w_drawingGridVerticalOrigin: return element.Twips(w_val);
    case w_bookFoldPrintingSheets:
    case w_consecutiveHyphenLimit:
    case w_displayHorizontalDrawingGridEvery:
    case w_displayVerticalDrawingGridEvery: return element.Int(w_val);
    // The attribute is in the w14 namespace as well, so w_val would not name it.
    case w14_defaultImageDpi: return element.Int(w14_val);
    case w_characterSpacingControl: return element.Enum(w_val, kCharacterSpacings);
    case w_revisionView: return element.Bool(w_markup);
    // Neither of these names a particular setting, so they must not become keys of the map.
    case Unknown:
    case Characters: return std::nullopt;
    // The optional<bool> converts to optional<int32_t>: on becomes 1, off becomes 0, and empty
    // stays empty.
    default: return element.OnOff();
  }
}

void AddValue(const xml::Element& element, SettingValues& values) {
  // An element without a value leaves an earlier entry for its token alone; one with a value
  // overwrites it.
  if (const auto value = ReadValue(element)) values[element.GetToken()] = *value;
}

Compat ReadCompat(const xml::Element& element) {
  Compat compat;
  for (const xml::Element& child : element) {
    if (child.GetToken() == w_compatSetting) {
      compat.settings.push_back({child.String(w_name), child.String(w_val)});
    } else {
      AddValue(child, compat.switches);
    }
  }
  return compat;
}

Zoom ReadZoom(const xml::Element& element) {
  return {element.Percentage(w_percent, 100),
          element.Enum(w_val, kZoomKinds).value_or(Zoom::Kind::None)};
}

// Collects the ids of the `note` children in document order. Children without an id are skipped,
// so the result can be shorter than the list of notes.
std::vector<WStr> ReadNoteIds(const xml::Element& element, xml::Token note) {
  std::vector<WStr> ids;
  for (const xml::Element& child : element) {
    if (child.GetToken() != note) continue;
    if (auto id = child.String(w_id)) ids.push_back(std::move(*id));
  }
  return ids;
}

void ReadEndnoteProperties(const xml::Element& element, Settings& settings) {
  settings.specialEndnotes = ReadNoteIds(element, w_endnote);
  // Without a w:pos the position stays as it was, whereas the ids above are always replaced.
  if (const xml::Element* position = element.Child(w_pos)) {
    settings.endnotePosition = position->Enum(w_val, kEndnotePositions);
  }
}

void ReadRsids(const xml::Element& element, Settings& settings) {
  for (const xml::Element& child : element) {
    // Parsed before the token is checked, since both kinds keep their id in w:val. A root id goes
    // only to rsidRoot, not to the list, and a later root replaces an earlier one.
    const auto id = child.Hex(w_val);
    if (id && child.GetToken() == w_rsid) settings.rsids.push_back(*id);
    if (id && child.GetToken() == w_rsidRoot) settings.rsidRoot = id;
  }
}

void ReadVariables(const xml::Element& element, DocVariables& variables) {
  for (const xml::Element& child : element) {
    if (child.GetToken() != w_docVar) continue;
    // A variable that lacks a name or a value is still added, with an empty string in its place.
    variables.push_back(
        {child.String(w_name).value_or(WStr()), child.String(w_val).value_or(WStr())});
  }
}

void ReadMath(const xml::Element& element, Settings& settings) {
  for (const xml::Element& child : element) {
    const xml::Token name = child.GetToken();
    // Text is kept as written, so m:smallFrac with the value 0 gives u"0", while without a value
    // it gives u"1". Elements outside the three named below are dropped when they have no value.
    if (auto value = child.String(m_val)) {
      settings.math[name] = std::move(*value);
    } else if (name == m_smallFrac || name == m_dispDef || name == m_wrapRight) {
      settings.math[name] = WStr(u"1");  // a switch without a value is on
    }
  }
}

WmlShapeDefaults ReadShapeDefaults(const xml::Element& element, const lum::Part& part) {
  WmlShapeDefaults defaults;
  for (const xml::Element& child : element) {
    if (child.GetToken() == o_shapedefaults) defaults.defaults = vml::ReadVmlShape(child, part);
    if (child.GetToken() == o_shapelayout) defaults.layout = vml::ReadShapeLayout(child);
  }
  return defaults;
}

void ReadSetting(const xml::Element& element, const lum::Part& part, Settings& settings) {
  switch (element.GetToken()) {
    case w_writeProtection: settings.writeProtection = ReadWriteProtection(element); break;
    case w_documentProtection: settings.documentProtection = ReadDocumentProtection(element); break;
    case w_compat: settings.compat = ReadCompat(element); break;
    case w_mailMerge: settings.mailMerge = ReadMailMerge(element); break;
    case w_clrSchemeMapping: settings.colorMapping = ReadColorMapping(element); break;
    case w_themeFontLang:
      settings.themeFontLang = {element.String(w_val), element.String(w_eastAsia),
                                element.String(w_bidi)};
      break;
    case w_view: settings.view = element.Enum(w_val, kViews); break;
    case w_zoom: settings.zoom = ReadZoom(element); break;
    case w_attachedTemplate: settings.attachedTemplate = element.String(r_id); break;
    case w_attachedSchema:
      // Each of these elements adds a name, where most other cases replace what an earlier element
      // set.
      if (auto name = element.String(w_val)) settings.attachedSchemas.push_back(std::move(*name));
      break;
    case w_noLineBreaksAfter: settings.noLineBreaksAfter = element.String(w_val); break;
    case w_noLineBreaksBefore: settings.noLineBreaksBefore = element.String(w_val); break;
    case w_footnotePr: settings.specialFootnotes = ReadNoteIds(element, w_footnote); break;
    case w_endnotePr: ReadEndnoteProperties(element, settings); break;
    case w_rsids: ReadRsids(element, settings); break;
    case w_docVars: ReadVariables(element, settings.variables); break;
    case m_mathPr: ReadMath(element, settings); break;
    case w_shapeDefaults: settings.shapeDefaults = ReadShapeDefaults(element, part); break;
    case w_hdrShapeDefaults: settings.hdrShapeDefaults = ReadShapeDefaults(element, part); break;
    default: AddValue(element, settings.values); break;
  }
}

}  // namespace

std::optional<WmlSettingsPart> WordMainPart::GetSettingsPart() const {
  return FindRelated<WmlSettingsPart>();
}

HRESULT WmlSettingsPart::Read(Settings& settings) const {
  // The part goes along because the VML shape reader asks for it.
  return ReadChildren([&](const xml::Element& child) { ReadSetting(child, *this, settings); });
}

}  // namespace inlet::wml
