#include "platform/lum/chart/series_reader.h"

#include <algorithm>

#include "platform/lum/xml/alternate_content.h"
#include "platform/lum/xml/element.h"

namespace inlet::chart {
namespace {

using enum xml::Token;

constexpr std::string_view kPlotSuffix = "Chart";

/// The points of a cache or a literal, as text, in the order of their index. Neither the index nor
/// a stated count sizes anything: only the points that are present are kept.
std::vector<std::string> ReadPoints(const xml::Element& points) {
  std::vector<std::pair<int64_t, std::string>> found;
  for (const xml::Element& point : points) {
    if (point.GetToken() != c_pt) continue;
    const xml::Element* value = point.Child(c_v);
    found.emplace_back(point.Int64(at_idx).value_or(0),
                       std::string(value ? value->Text() : std::string_view()));
  }
  std::ranges::stable_sort(found, {}, &std::pair<int64_t, std::string>::first);
  std::vector<std::string> texts;
  texts.reserve(found.size());
  for (auto& [index, text] : found) texts.push_back(std::move(text));
  return texts;
}

/// The points of a c:cat, c:val, c:xVal, c:yVal or c:tx: a reference with its cache, a literal,
/// or the first level of a multi-level reference.
std::vector<std::string> ReadData(const xml::Element* data) {
  if (!data) return {};
  for (const xml::Element& source : *data) {
    switch (source.GetToken()) {
      case c_strRef:
        if (const xml::Element* cache = source.Child(c_strCache)) return ReadPoints(*cache);
        break;
      case c_numRef:
        if (const xml::Element* cache = source.Child(c_numCache)) return ReadPoints(*cache);
        break;
      case c_strLit:
      case c_numLit: return ReadPoints(source);
      case c_multiLvlStrRef: {
        const xml::Element* cache = source.Child(c_multiLvlStrCache);
        const xml::Element* level = cache ? cache->Child(c_lvl) : nullptr;
        if (level) return ReadPoints(*level);
        break;
      }
      default: break;
    }
  }
  return {};
}

const xml::Element* EitherChild(const xml::Element& parent, xml::Token first, xml::Token second) {
  const xml::Element* child = parent.Child(first);
  return child ? child : parent.Child(second);
}

std::optional<std::string> ReadName(const xml::Element* text) {
  if (!text) return std::nullopt;
  if (const xml::Element* value = text->Child(c_v)) return std::string(value->Text());
  std::vector<std::string> names = ReadData(text);
  if (names.empty()) return std::nullopt;
  return std::move(names.front());
}

int64_t ReadValue(const xml::Element& parent, xml::Token token) {
  const xml::Element* child = parent.Child(token);
  return child ? child->Int64(at_val).value_or(0) : 0;
}

Series ReadSeries(const xml::Element& element) {
  Series series{.index = ReadValue(element, c_idx), .order = ReadValue(element, c_order)};
  series.name = ReadName(element.Child(c_tx));
  series.categories = ReadData(EitherChild(element, c_cat, c_xVal));
  for (const std::string& text : ReadData(EitherChild(element, c_val, c_yVal))) {
    series.values.push_back(xml::ParseNumber(text));
  }
  return series;
}

}  // namespace

std::vector<Plot> ReadPlots(const xml::Element& plotArea, const lum::Part& part) {
  std::vector<Plot> plots;
  xml::ForEachChosenChild(plotArea, part, [&](const xml::Element& child) {
    const std::string_view name = child.GetName().localName;
    if (!name.ends_with(kPlotSuffix)) return;
    Plot& plot = plots.emplace_back(Plot{.type = std::string(name)});
    for (const xml::Element& series : child) {
      if (series.GetToken() == c_ser) plot.series.push_back(ReadSeries(series));
    }
  });
  return plots;
}

}  // namespace inlet::chart
