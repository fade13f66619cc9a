#include "cli/json/document_properties.h"

#include "cli/json/values.h"
#include "host/document.h"
#include "host/settings/document_properties.h"
#include "platform/os/enum_map.h"

namespace inlet::cli {
namespace {

using enum lum::AttributeId;

constexpr EnumMap<lum::AttributeId, std::string_view> kBuiltinNames{
    {Title, "title"},
    {Subject, "subject"},
    {Creator, "creator"},
    {Keywords, "keywords"},
    {Description, "description"},
    {Category, "category"},
    {LastModifiedBy, "lastModifiedBy"},
    {Revision, "revision"},
    {Created, "created"},
    {Modified, "modified"},
    {LastPrinted, "lastPrinted"},
    {Application, "application"},
    {AppVersion, "appVersion"},
    {Template, "template"},
    {Company, "company"},
    {Manager, "manager"},
    {Pages, "pages"},
    {Words, "words"},
    {Characters, "characters"},
    {CharactersWithSpaces, "charactersWithSpaces"},
    {Lines, "lines"},
    {Paragraphs, "paragraphs"},
    {TotalTime, "totalTime"},
    {Security, "security"},
    {HyperlinkBase, "hyperlinkBase"},
    {ScaleCrop, "scaleCrop"},
    {Thumbnail, "thumbnail"}};

constexpr EnumMap<VARTYPE, std::string_view> kTypeNames{
    {VT_I4, "integer"}, {VT_R8, "real"}, {VT_BOOL, "bool"}, {VT_BSTR, "text"}, {VT_DATE, "date"}};

void WriteValue(Json& json, std::string_view key, const VARIANT& value) {
  if (const auto* integer = value.Get<int32_t>()) json.Member(key, *integer);
  if (const auto* real = value.Get<double>()) json.Member(key, *real);
  if (const auto* flag = value.Get<bool>()) json.Member(key, *flag);
  if (const auto* text = value.Get<Bstr>()) json.Member(key, text->View());
  if (const auto* date = value.Get<OleDate>()) json.Member(key, ToIsoDate(date->days));
}

void WriteBuiltin(Json& json, lum::AttributeId id, std::string_view name, const VARIANT& value) {
  const OleDate* date = value.Get<OleDate>();
  const bool isCount = date && (id == TotalTime || id == Thumbnail);
  isCount ? json.Member(name, static_cast<int64_t>(date->days)) : WriteValue(json, name, value);
}

void WriteCustom(Json& json, WStrView name, const host::DocumentProperties::Custom& property) {
  json.Object([&] {
    json.Member("name", name);
    json.Member("type", Lookup(kTypeNames, property.value.Type()).value_or("empty"));
    WriteValue(json, "value", property.value);
    if (property.linkTarget) json.Member("linkTarget", property.linkTarget.View());
  });
}

}  // namespace

void WriteDocumentProperties(Json& json, const host::Document& document) {
  const auto& properties = document.Get<host::DocumentProperties>();
  json.Object("properties", [&] {
    for (const auto& [id, name] : kBuiltinNames) {
      if (const VARIANT* value = properties.FindBuiltin(id)) WriteBuiltin(json, id, name, *value);
    }
    json.Array("custom", [&] {
      for (const auto& [name, property] : properties.GetCustom()) WriteCustom(json, name, property);
    });
  });
}

}  // namespace inlet::cli
