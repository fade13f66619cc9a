#include "cli/json/controls.h"

#include "cli/json/document.h"
#include "cli/json/values.h"
#include "host/controls/control_service.h"
#include "host/controls/custom_xml.h"
#include "host/controls/glossary.h"
#include "host/document.h"
#include "host/text/range_collection.h"
#include "platform/host/equations.h"
#include "platform/lum/wml/math/equation.h"

namespace inlet::cli {
namespace {

/// An array with one object for each item.
template <class Items, class Members>
void WriteObjects(Json& json, std::string_view key, const Items& items, Members members) {
  json.Array(key, [&] {
    for (const auto& item : items) json.Object([&] { members(item); });
  });
}

void WriteNode(Json& json, const host::NodeState& node) {
  json.Member("range", node.extent.Get());
  json.Member("id", node.id);
  json.Member("fileId", node.fileId);
  json.Member("placeholder", node.placeholder);
  json.Member("showingPlaceholder", node.isShowingPlaceholder);
}

void WriteSettings(Json&, std::monostate) {}

void WriteSettings(Json& json, const host::TextSettings& text) {
  json.Member("multiLine", text.isMultiLine);
}

void WriteSettings(Json& json, const host::ListSettings& list) {
  WriteObjects(json, "entries", list.entries, [&](const host::ListEntry& entry) {
    json.Member("text", entry.text);
    json.Member("value", entry.value);
  });
}

void WriteSettings(Json& json, const host::GallerySettings& gallery) {
  json.Member("gallery", gallery.gallery);
  json.Member("category", gallery.category);
}

void WriteSettings(Json& json, const host::DateSettings& date) {
  json.Member("format", date.format);
  json.Member("fullDate", date.fullDate);
  json.Member("language", date.language);
  json.Member("storage", date.storage);
  json.Member("calendar", date.calendar);
}

void WriteSettings(Json& json, const host::CheckBoxSettings& box) {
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

void WriteSettings(Json& json, const host::RepeatingSettings& section) {
  json.Member("title", section.title);
  json.Member("allowsInsertDelete", section.allowsInsertDelete);
  WriteObjects(json, "items", section.items,
               [&](const auto& item) { WriteNode(json, item->GetNode()); });
}

void WriteControl(Json& json, const host::ContentControl& control) {
  const host::ControlState& state = control.GetState();
  WriteNode(json, control.GetNode());
  json.Member("type", state.type);
  json.Member("level", state.level);
  json.Member("tag", state.tag);
  json.Member("alias", state.alias);
  json.Member("color", ToHex(state.color));
  json.Member("appearance", state.appearance);
  json.Member("temporary", state.isTemporary);
  json.Member("controlLocked", state.isControlLocked);
  json.Member("contentsLocked", state.areContentsLocked);
  json.Object("settings", [&] {
    std::visit([&](const auto& settings) { WriteSettings(json, settings); }, state.settings);
  });
  if (!state.binding) return;
  json.Object("binding", [&] {
    json.Member("xpath", state.binding->xpath);
    json.Member("prefixMappings", state.binding->prefixMappings);
    json.Member("storeItemId", state.binding->storeItemId);
  });
}

void WriteElement(Json& json, const host::CustomXmlElement& element) {
  const CustomXmlElementInfo& info = element.GetInfo();
  json.Member("range", element.GetRange()->Get());
  json.Member("namespace", info.namespaceUri);
  json.Member("name", info.name);
  json.Member("placeholder", info.placeholder);
  WriteObjects(json, "attributes", info.attributes, [&](const auto& attribute) {
    json.Member("name", attribute.name);
    json.Member("value", attribute.value);
  });
}

void WriteBuildingBlock(Json& json, const host::BuildingBlocks::Block& block) {
  json.Member("range", block.range->Get());
  json.Member("name", block.info.name);
  json.Member("guid", block.info.guid);
  json.Member("style", block.info.style);
  json.Member("description", block.info.description);
  json.Member("category", block.info.category);
  json.Member("gallery", block.info.gallery);
  json.Member("type", block.info.type);
  json.Member("behaviors", block.info.behaviors);
}

}  // namespace

void WriteContentControls(Json& json, const host::Document& document) {
  WriteObjects(json, "contentControls", document.Get<host::ControlService>().GetControls(),
               [&](const auto& control) { WriteControl(json, *control); });
}

void WriteCustomXml(Json& json, const host::Document& document) {
  const auto& service = document.Get<host::CustomXmlService>();
  json.Object("customXml", [&] {
    WriteObjects(json, "parts", service.GetParts(), [&](const auto& part) {
      json.Member("itemId", part.itemId);
      json.Member("size", part.content.size());
    });
    json.Array("elements", [&] {
      for (const auto& element : service.GetElements()) {
        if (element->GetRange()) json.Object([&] { WriteElement(json, *element); });
      }
    });
    WriteObjects(json, "schemas", service.GetSchemas(), [&](const auto& schema) {
      json.Member("namespace", schema.first);
      json.Member("name", schema.second);
    });
  });
}

void WriteEquations(Json& json, const host::Document& document) {
  const auto& places = document.Get<host::StoryCollection>().Get(HostStoryId::Equations);
  WriteObjects(json, "equations", places.GetRanges(), [&](const ComPtr<host::Range>& place) {
    json.Member("position", place->Get().start);
    if (const INTxMathObject* math = place->GetObject()) {
      json.Member("xml", math->GetSource().GetXml());
      json.Member("fonts", math->GetStrings());
      json.Member("pictureCount", math->GetInterfaces().size());
    }
  });
}

void WriteGlossary(Json& json, const host::Document& document) {
  WriteObjects(json, "buildingBlocks", document.Get<host::BuildingBlocks>().GetBlocks(),
               [&](const auto& block) { WriteBuildingBlock(json, block); });
  if (const host::Document* glossary = document.Get<host::GlossaryService>().GetGlossary()) {
    json.WithDocument(*glossary,
                      [&] { json.Object("glossary", [&] { WriteContent(json, *glossary); }); });
  }
}

}  // namespace inlet::cli
