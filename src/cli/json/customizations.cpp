#include "cli/json/customizations.h"

#include "cli/json/toolbars.h"
#include "cli/json/values.h"
#include "host/customization/customization_service.h"
#include "host/document.h"
#include "platform/os/enum_map.h"

namespace inlet::cli {
namespace {

constexpr NameMap<KeyBindingType> kBindingTypes{
    {"command", KeyBindingType::Command}, {"macro", KeyBindingType::Macro},
    {"font", KeyBindingType::Font},       {"autoText", KeyBindingType::AutoText},
    {"style", KeyBindingType::Style},     {"character", KeyBindingType::Character}};

void WriteKeyMaps(Json& json, const host::KeyTable& table) {
  json.Objects("keyMaps", table.GetBindings(), [&](const auto& binding) {
    const auto& [keys, bound] = binding;
    json.Member("type", ReverseLookup(kBindingTypes, bound.type).value_or("?"));
    json.Member("primary", keys.first);
    json.Member("secondary", keys.second);
    json.Member("name", WStrView(bound.name));
    if (bound.argument) json.Member("argument", WStrView(*bound.argument));
  });
}

void WriteRibbon(Json& json, const host::Ribbon* ribbon) {
  json.Key("ribbon");
  if (!ribbon) {
    json.Null();
    return;
  }
  json.Object([&] {
    json.Member("which", ribbon->which);
    json.Member("size", ribbon->content.size());
    json.Member("sha256", Sha256Of(ribbon->content));
    json.Objects("images", ribbon->images, [&](const host::Ribbon::Image& image) {
      json.Member("id", WStrView(image.id));
      json.Member("size", image.content->size());
      json.Member("sha256", Sha256Of(*image.content));
    });
  });
}

}  // namespace

void WriteCustomizations(Json& json, const host::Document& document) {
  const auto& service = document.Get<host::CustomizationService>();
  WriteKeyMaps(json, service.GetKeyTable());
  WriteToolbars(json, service.GetToolbars());
  WriteRibbon(json, service.GetRibbon());
}

}  // namespace inlet::cli
