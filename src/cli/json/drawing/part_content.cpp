#include "cli/json/drawing/part_content.h"

#include <cstdio>

#include "platform/os/enum_map.h"

namespace inlet::cli {
namespace {

using drawing::ink::InkUnit;

constexpr EnumMap<InkUnit, std::string_view> kInkUnitNames{{InkUnit::Centimeter, "cm"},
                                                           {InkUnit::Millimeter, "mm"},
                                                           {InkUnit::Inch, "in"},
                                                           {InkUnit::Point, "pt"},
                                                           {InkUnit::Himetric, "himetric"}};

/// Unlike `Json::Member`, writes null for an absent value.
template <class T>
void MemberOrNull(Json& json, std::string_view key, const std::optional<T>& value) {
  json.Key(key);
  value ? Write(json, *value) : json.Null();
}

/// Six lower-case hexadecimal digits, as ink writes its colours.
void WriteLowerRgb(Json& json, std::string_view key, uint32_t rgb) {
  char digits[sizeof "rrggbb"];
  std::snprintf(digits, sizeof digits, "%06x", rgb);
  json.Member(key, std::string_view(digits));
}

void WriteChart(Json& json, const chart::NCTChart& chart) {
  MemberOrNull(json, "externalData", chart.externalData());
  json.Objects("plots", chart.plots(), [&](const chart::Plot& plot) {
    json.Member("type", plot.type);
    json.Objects("series", plot.series, [&](const chart::Series& series) {
      json.Member("index", series.index);
      json.Member("order", series.order);
      MemberOrNull(json, "name", series.name);
      json.Member("categories", series.categories);
      json.Array("values", [&] {
        for (const std::optional<double>& value : series.values)
          value ? json.Number(*value) : json.Null();
      });
    });
  });
}

void WriteDiagram(Json& json, const drawing::smartart::SmartArtData& diagram) {
  MemberOrNull(json, "layout", diagram.layout);
  MemberOrNull(json, "quickStyle", diagram.quickStyle);
  MemberOrNull(json, "colors", diagram.colors);
  json.Objects("points", diagram.points, [&](const drawing::smartart::Point& point) {
    json.Member("id", point.modelId);
    json.Member("type", point.type);
    json.Member("text", point.text);
  });
  json.Objects("connections", diagram.connections,
               [&](const drawing::smartart::Connection& connection) {
                 json.Member("id", connection.modelId);
                 json.Member("type", connection.type);
                 json.Member("srcId", connection.srcId);
                 json.Member("destId", connection.destId);
                 json.Member("srcOrd", connection.srcOrd);
                 json.Member("destOrd", connection.destOrd);
               });
}

void WriteInk(Json& json, const drawing::ink::Ink& ink) {
  json.Objects("brushes", ink.getBrushMap(), [&](const auto& entry) {
    const drawing::ink::Brush& brush = entry.second;
    json.Member("key", entry.first);
    WriteLowerRgb(json, "color", brush.rgbColor());
    json.Member("alpha", brush.alpha());
    MemberOrNull(json, "width", brush.width());
    MemberOrNull(json, "height", brush.height());
    MemberOrNull(json, "widthUnit", Lookup(kInkUnitNames, brush.widthUnit()));
    MemberOrNull(json, "heightUnit", Lookup(kInkUnitNames, brush.heightUnit()));
  });
  json.Objects("traces", ink.traces(), [&](const drawing::ink::Trace& trace) {
    json.Member("brush", trace.brushRef);
    json.Member("points", trace.pointCount);
  });
}

}  // namespace

void WritePartContent(Json& json, const drawing::AbstractShape& shape) {
  if (const chart::NCTChartLayer* layer = shape.chartLayer()) {
    const chart::NCTChart* chart = layer->chart();
    json.Key("chart");
    chart ? json.Object([&] { WriteChart(json, *chart); }) : json.Null();
  }
  if (const drawing::smartart::SmartArt* diagram = shape.smartArt()) {
    json.Object("diagram", [&] { WriteDiagram(json, diagram->data()); });
  }
  if (const drawing::ink::Ink* ink = shape.ink()) {
    json.Object("ink", [&] { WriteInk(json, *ink); });
  }
}

}  // namespace inlet::cli
