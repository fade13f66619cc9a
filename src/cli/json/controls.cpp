/*
 * Writes each content control as one object: what it shares with the items of a repeating section
 * (`WriteNode`), its state and look, the settings of its kind, and its data binding. The settings
 * are a variant, and the overloads of `WriteControlSettings` cover its alternatives.
 */
#include "cli/json/controls.h"

#include <variant>

#include "cli/json/values.h"
#include "host/controls/control_service.h"
#include "host/document.h"

namespace inlet::cli {
namespace {

// Takes a node of any interface, so that a control and an item of a repeating section give the
// same members.
template <class Interface>
void WriteNode(Json& json, const host::ControlNode<Interface>& node) {
  json.Member("range", node.GetExtent().Get());
  json.Member("id", node.GetId());
  json.Member("fileId", node.GetFileId());
  json.Member("placeholder", node.GetPlaceholder());
  json.Member("showingPlaceholder", node.IsShowingPlaceholder());
}

// For a control whose kind has no settings: `std::visit` needs an overload for this alternative
// too, and "settings" becomes an empty object.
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
  // Whether the box is ticked now; the two members after it give the symbol and font for each
  // state, whichever is current.
  json.Member("checked", box.isChecked);
  writeState("checkedState", box.checked);
  writeState("uncheckedState", box.unchecked);
}

void WriteControlSettings(Json& json, const host::RepeatingSettings& section) {
  json.Member("title", section.title);
  json.Member("allowsInsertDelete", section.allowsInsertDelete);
  // Items get only the node's members; unlike controls, they are written without type, look or
  // binding.
  json.Objects("items", section.items, [&](const auto& item) { WriteNode(json, *item); });
}

void WriteControl(Json& json, const host::ContentControl& control) {
  const host::ControlState& state = control.GetState();
  const host::ControlLook& look = *state.look;
  WriteNode(json, control);
  json.Member("type", look.type);
  json.Member("level", look.level);
  json.Member("tag", state.tag);
  json.Member("alias", look.alias.get());
  json.Member("color", ToHex(look.color));
  json.Member("appearance", look.appearance);
  json.Member("temporary", look.isTemporary);
  json.Member("controlLocked", look.isControlLocked);
  json.Member("contentsLocked", look.areContentsLocked);
  json.Object("settings", [&] {
    // Chosen by the alternative held, not by `look.type`. A new alternative does not compile until
    // an overload accepts it.
    std::visit([&](const auto& settings) { WriteControlSettings(json, settings); },
               state.GetSettings());
  });
  const host::DataBinding* binding = state.GetBinding();
  // An unbound control has no "binding" member at all. Anything written for all controls must come
  // before this return.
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
