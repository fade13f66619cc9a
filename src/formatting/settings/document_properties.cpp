/*
 * Carries a document's built-in and custom properties from its parts to the host. Tables pair each
 * XML element with a host id and a converter, and values that come out empty are left out of the
 * built-in list. Reading the application part also decides whether the document is marked as
 * written by the own product. A separate query asks the host, not the parts, whether an older Word
 * wrote the document.
 */
#include "formatting/settings/document_properties.h"

#include <algorithm>
#include <span>

#include "framework/dx_document.h"
#include "platform/lum/properties/document_properties.h"
#include "platform/lum/properties/property_parts.h"
#include "platform/lum/xml/values.h"
#include "platform/os/saturate.h"
#include "values/parsers.h"

namespace inlet {
namespace {

using enum xml::Token;
using Id = lum::AttributeId;

// Each gives an empty value for a text that it cannot read.

VARIANT AsText(WStrView text) { return VARIANT(Bstr(text)); }

VARIANT AsInteger(WStrView text) {
  const auto number = xml::ParseInteger(ToUtf8(text));
  // Numbers too large for the host's type are capped: 3000000000 becomes 2147483647.
  return number ? VARIANT(Saturate<int32_t>(*number)) : VARIANT();
}

VARIANT AsFlag(WStrView text) {
  const auto isOn = xml::ParseBool(ToUtf8(text));
  // The host gets the flag as an integer, 1 or 0.
  return isOn ? VARIANT(int32_t{*isOn}) : VARIANT();
}

VARIANT AsMinutes(WStrView text) {
  const auto count = xml::ParseInteger(ToUtf8(text));
  // The minutes travel in a date value as a plain count, not as a fraction of a day: "95" becomes
  // 95.0.
  return count ? VARIANT(OleDate{static_cast<double>(Saturate<uint32_t>(*count))}) : VARIANT();
}

VARIANT AsDate(WStrView text) {
  const double date = ParseXsdDateTime(text);
  // ParseXsdDateTime's 0 is taken to mean unreadable, so a real date of 0, 30 December 1899, is
  // left out as well.
  return date != 0 ? VARIANT(OleDate{date}) : VARIANT();
}

// A row that names no converter passes its text on unchanged.
struct PropertyRow {
  xml::Token element;
  Id id;
  VARIANT (*convert)(WStrView text) = AsText;
};

constexpr PropertyRow kAppRows[]{
    {app_Application, Id::Application},
    {app_Template, Id::Template},
    {app_Company, Id::Company},
    {app_Manager, Id::Manager},
    {app_Pages, Id::Pages, AsInteger},
    {app_Words, Id::Words, AsInteger},
    {app_Characters, Id::Characters, AsInteger},
    {app_Lines, Id::Lines, AsInteger},
    {app_Paragraphs, Id::Paragraphs, AsInteger},
    {app_TotalTime, Id::TotalTime, AsMinutes},
    {app_CharactersWithSpaces, Id::CharactersWithSpaces, AsInteger},
    {app_DocSecurity, Id::Security, AsInteger},
    {app_HyperlinkBase, Id::HyperlinkBase},
    {app_ScaleCrop, Id::ScaleCrop, AsFlag},
    {app_AppVersion, Id::AppVersion},
};

// The revision goes over as text, although it is a number.
constexpr PropertyRow kCoreRows[]{
    {dc_title, Id::Title},
    {dc_subject, Id::Subject},
    {dc_creator, Id::Creator},
    {cp_keywords, Id::Keywords},
    {dc_description, Id::Description},
    {cp_lastModifiedBy, Id::LastModifiedBy},
    {cp_revision, Id::Revision},
    {cp_category, Id::Category},
    {dcterms_created, Id::Created, AsDate},
    {dcterms_modified, Id::Modified, AsDate},
    {cp_lastPrinted, Id::LastPrinted, AsDate},
};

constexpr WStrView kOwnProductNames[]{u"6B1D0C52-7E94-4a3f-9C68-D21F5A07B3E4", u"ORV Office",
                                      u"ORV Writer"};

bool IsWrittenByOwnProduct(const lum::PropertyTexts& app) {
  const auto application = app.find(app_Application);
  return application != app.end() && std::ranges::any_of(kOwnProductNames, [&](WStrView name) {
           // Looks for the name anywhere in the text, so a version or suffix around it does no
           // harm. A document that names no application is not the product's own.
           return application->second.find(name) != WStr::npos;
         });
}

void AppendProperties(const lum::PropertyTexts& texts, std::span<const PropertyRow> rows,
                      lum::NAttributes& list) {
  for (const auto& [element, id, convert] : rows) {
    const auto found = texts.find(element);
    if (found == texts.end()) continue;
    VARIANT value = convert(found->second);
    // An unreadable value is left out entirely, so that it cannot replace a good one in the host
    // with an empty one.
    if (value.Type() != VT_EMPTY) list.push_back({id, std::move(value)});
  }
}

lum::NAttributes ReadBuiltinDocumentProperties(NDxDocument& document,
                                               const lum::PropertyParts& parts) {
  lum::NAttributes list;
  if (parts.app) {
    const lum::PropertyTexts app = parts.app->GetAppPr();
    // Changes the document itself, besides filling the list.
    if (IsWrittenByOwnProduct(app)) document.MarkAsOwnProduct();
    AppendProperties(app, kAppRows, list);
  }
  if (parts.core) AppendProperties(parts.core->GetCorePr(), kCoreRows, list);
  // Records only that a thumbnail exists, as the number 1 in a date value.
  if (parts.hasThumbnail) list.push_back({Id::Thumbnail, VARIANT(OleDate{1})});
  return list;
}

// Unlike the built-in converters, these pass on whatever the parser returns. The type Other gives
// an empty value, which ConvertCustomProperty still lists.
VARIANT ConvertCustomValue(const lum::CustomProperty::Value& value) {
  switch (value.type) {
    using enum lum::CustomProperty::Type;
    case Integer: return VARIANT(ParseInt(value.text));
    case Real: return VARIANT(ParseDouble(value.text));
    case Bool: return VARIANT(ParseOnOff(value.text));
    case Text: return AsText(value.text);
    case Time: return VARIANT(OleDate{ParseXsdDateTime(value.text)});
    case Other: break;
  }
  return {};
}

lum::NAttributes ConvertCustomProperty(const lum::CustomProperty& property) {
  lum::NAttributes list;
  if (property.name) list.push_back({Id::Name, AsText(*property.name)});
  if (property.value) list.push_back({Id::Value, ConvertCustomValue(*property.value)});
  if (property.linkTarget) list.push_back({Id::LinkTarget, AsText(*property.linkTarget)});
  return list;
}

WStr GetBuiltinText(lum::INDocumentProperties& properties, Id id) {
  VARIANT value;
  properties.GetBuiltin(id, value);
  const Bstr* text = value.Get<Bstr>();
  // Copies the text, because the string belongs to the local value. A property that is missing or
  // is not text gives an empty string.
  return text ? WStr(text->View()) : WStr();
}

}  // namespace

void ReadDocumentPropertiesStep(NDxDocument& document) {
  if (document.IsCancelled()) return;
  const lum::PropertyParts parts = lum::FindPropertyParts(document.GetMainPart());
  // Comes before the host is asked for its service, so the document is marked even if the host
  // keeps no properties.
  const lum::NAttributes builtin = ReadBuiltinDocumentProperties(document, parts);

  const auto target = GetService<lum::INDocumentProperties>(document.GetHostDocument());
  if (!target || document.IsCancelled()) return;
  // Opening a document replaces what the host has; other imports let the target keep its own
  // properties.
  const auto existing = document.GetImportMode().IsOpenMode() ? lum::ExistingProperty::Replace
                                                              : lum::ExistingProperty::Keep;
  lum::_lum_LoadBuildinDocumentproperties(*target, builtin, existing);
  if (!parts.custom) return;
  for (const lum::CustomProperty& property : parts.custom->GetCustomPrs()) {
    // Cancelling stops between two properties, and those already loaded stay.
    if (document.IsCancelled()) break;
    lum::_lum_LoadCustomDocumentproperties(*target, ConvertCustomProperty(property), existing);
  }
}

// Reads what the host holds, so properties from the file count only once they have been loaded.
// The application name must match in full. A version of "12.0000" is old and "16.0000" is not.
bool IsDocumentFromOldWord(INTxHostDocument& document) {
  constexpr double kFirstNewVersion = 13;
  const auto properties = GetService<lum::INDocumentProperties>(document);
  return properties && GetBuiltinText(*properties, Id::Application) == u"Microsoft Office Word" &&
         ParseDouble(GetBuiltinText(*properties, Id::AppVersion)) < kFirstNewVersion;
}

}  // namespace inlet
