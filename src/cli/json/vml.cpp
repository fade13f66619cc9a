/*
 * Writes the VML leftovers of a shape and of the document as members of a JSON object that the
 * caller has already opened. Shape members come from the shape's own records, while the document
 * members are gathered from the drawing layer and the shape order. Optional records are left out
 * when they hold nothing, but missing shape defaults are written as null.
 */
#include "cli/json/vml.h"

#include "cli/json/drawing/values.h"
#include "cli/json/values.h"
#include "host/document.h"
#include "host/drawing/drawing_layer.h"
#include "host/drawing/shape_order.h"

namespace inlet::cli {
namespace {

void WriteRule(Json& json, const host::RuleInfo& info) {
  const host::RuleInfo::Rule& rule = info.GetRule();
  const auto& values = info.GetCustomValues();
  const bool hasValues =
      std::ranges::any_of(values, [](const auto& value) { return value.has_value(); });
  // A rule equal to a default-constructed one, with no custom value set, says nothing, so the
  // whole member is dropped.
  if (rule == host::RuleInfo::Rule{} && !hasValues) return;
  json.Object("ruleInfo", [&] {
    json.Member("horizontal", rule.horizontal);
    json.Member("standard", rule.standard);
    json.Member("noShade", rule.noShade);
    if (!hasValues) return;
    json.Array("customValues", [&] {
      // Unset values are written as null to keep the others at their index: with only the second
      // of three set to 5, the array is [null, 5, null].
      for (const auto& value : values) value ? json.Integer(*value) : json.Null();
    });
  });
}

void WriteDefaults(Json& json, const vml::INDrawingDataMgr::Defaults& defaults) {
  json.Object([&] {
    json.Member("spidMax", defaults.spidMax);
    if (!defaults.fill.isNull()) json.Member("fill", defaults.fill);
    if (defaults.outline != drawing::Outline{}) json.Member("outline", defaults.outline);
    json.Member("shadow", defaults.shadow);
    // This return skips only the insets; the object is closed when the lambda ends.
    if (!defaults.insets) return;
    json.Array("insets", [&] {
      for (const double inset : *defaults.insets) json.Number(inset);
    });
  });
}

}  // namespace

void WriteVmlShapeMembers(Json& json, const host::Shape& shape) {
  json.Member("vmlType", shape.vmlShapeType());
  if (const host::RuleInfo* info = shape.GetRuleRecord()) WriteRule(json, *info);
  // The data is opaque here, so its size and digest stand for it, which still shows whether two
  // imports agree.
  if (!shape.gfxData().empty()) {
    json.Object("gfxData", [&] {
      json.Member("size", shape.gfxData().size());
      json.Member("sha256", Sha256Of(shape.gfxData()));
    });
  }
}

void WriteVmlDocument(Json& json, const host::Document& document) {
  const auto& drawings = document.Get<host::DrawingLayer>();
  // The key is written by itself, so both branches below must write exactly one value after it.
  json.Key("shapeDefaults");
  if (const auto& defaults = drawings.GetData().GetDefaults()) {
    WriteDefaults(json, *defaults);
  } else {
    json.Null();
  }
  json.Objects("shapeOrder", document.Get<host::ShapeOrder>().GetEntries(),
               [&](const host::ShapeOrder::Entry& entry) {
                 json.Member("position", entry.position);
                 json.Member("ids", entry.ids);
               });
  json.Member("backgroundOrderEntry", drawings.GetBackground().GetShapeOrderEntry());
  json.Member("keptStrings", drawings.GetKeptStrings());
}

}  // namespace inlet::cli
