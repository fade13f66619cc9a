#include "cli/json/controls.h"

#include <variant>

#include "cli/json/values.h"
#include "host/controls/control_service.h"
#include "host/document.h"

namespace inlet::cli {
namespace {

void WriteNode(Json& json, const host::NodeState& node) {
  json.Member("range", node.extent.Get());
  json.Member("id", node.id);
  json.Member("fileId", node.fileId);
  json.Member("placeholder", node.placeholder.get());
  json.Member("showingPlaceholder", node.isShowingPlaceholder);
}

void WriteControlSettings(Json&, std::monostate) {}

void WriteControlSettings(Json& json, const host::TextSettings& text) {
  json.Member("multiLine", text.isMultiLine);
}

void WriteControlSettings(Json& json, const host::ListSettings& list) {
  json.Objects("entries", list.entries, [&](const host::ListEntry& entry) {
    json.Member("text", entry.text);
    json.Member("value", entry.value);
  });
}

void WriteControlSettings(Json& json, const host::GallerySettings& gallery) {
  json.Member("gallery", gallery.gallery);
  json.Member("category", gallery.category);
}

void WriteControlSettings(Json& json, const host::DateSettings& date) {
  json.Member("format", date.format);
  json.Member("fullDate", date.fullDate);
  json.Member("language", date.language);
  json.Member("storage", date.storage);
  json.Member("calendar", date.calendar);
}

void WriteControlSettings(Json& json, const host::CheckBoxSettings& box) {
  const auto writeState = [&](std::string_view key, const host::CheckState& state) {
    json.Object(key, [&] {
      json.Member("symbol", state.symbol);
      json.Member("font", state.font);
    });
  };
  json.Member("checked", box.isChecked);
  writeState("checkedState", box.checked);
  writeState("uncheckedState", box.unchecked);
}

void WriteControlSettings(Json& json, const host::RepeatingSettings& section) {
  json.Member("title", section.title);
  json.Member("allowsInsertDelete", section.allowsInsertDelete);
  json.Objects("items", section.items, [&](const auto& item) { WriteNode(json, item->GetNode()); });
}

void WriteControl(Json& json, const host::ContentControl& control) {
  const host::ControlState& state = control.GetState();
  WriteNode(json, control.GetNode());
  json.Member("type", state.type);
  json.Member("level", state.level);
  json.Member("tag", state.tag);
  json.Member("alias", state.alias.get());
  json.Member("color", ToHex(state.color));
  json.Member("appearance", state.appearance);
  json.Member("temporary", state.isTemporary);
  json.Member("controlLocked", state.isControlLocked);
  json.Member("contentsLocked", state.areContentsLocked);
  json.Object("settings", [&] {
    std::visit([&](const auto& settings) { WriteControlSettings(json, settings); },
               state.GetSettings());
  });
  const host::DataBinding* binding = state.GetBinding();
  if (!binding) return;
  json.Object("binding", [&] {
    json.Member("xpath", binding->xpath);
    json.Member("prefixMappings", binding->prefixMappings);
    json.Member("storeItemId", binding->storeItemId);
  });
}

}  // namespace

void WriteContentControls(Json& json, const host::Document& document) {
  json.Objects("contentControls", document.Get<host::ControlService>().GetControls(),
               [&](const auto& control) { WriteControl(json, *control); });
}

}  // namespace inlet::cli
