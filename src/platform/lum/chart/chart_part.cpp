#include "platform/lum/chart/chart_part.h"

#include "platform/lum/chart/series_reader.h"
#include "platform/lum/drawing/drawing_helper.h"
#include "platform/lum/package/part_name.h"
#include "platform/lum/xml/element.h"
#include "platform/lum/xml/root_reader.h"

namespace inlet::chart {
namespace {

using enum xml::Token;

constexpr std::string_view kStyleRelationship = "chartStyle";
constexpr std::string_view kEmbeddedRelationship = "package";

}  // namespace

std::optional<ChartPart> GetChartPart(const lum::Part& from, WStrView id) {
  if (id.empty()) return std::nullopt;
  const lum::Relationship* relationship = from.FindRelationship(id);
  if (!relationship || relationship->isExternal ||
      relationship->Kind() != ChartPart::kRelationship) {
    return std::nullopt;
  }
  const std::optional<lum::Part> target = from.GetTarget(*relationship);
  if (!target) return std::nullopt;
  return ChartPart{*target};
}

HRESULT ChartPart::Read(NCTChartPartImportHandler& handler) const {
  bool hasRoot = false;
  const HRESULT result = ReadTree([&](const xml::Element& root) {
    hasRoot = true;
    handler.ReadChartSpace(root, *this);
  });
  if (Failed(result)) {
    handler.SetError();
  } else if (!hasRoot) {
    handler.SetError();
    ReportProblem("the part holds no chart");
  }
  return result;
}

void NCTChartPartImportHandler::init(NCTChart& chart, drawing::INDrawingHelper& helper) {
  m_chart = &chart;
  m_helper = &helper;
}

bool NCTChartPartImportHandler::identifyStylePart() {
  const lum::Part* part = m_helper ? m_helper->GetCurrentPart() : nullptr;
  if (!part) return true;
  for (const lum::Relationship& relationship : part->GetRelationships()) {
    if (relationship.Kind() != kStyleRelationship) continue;
    const std::optional<lum::Part> style = part->GetTarget(relationship);
    if (!style) return false;
    bool isStyle = false;
    xml::ReadRootElement(
        *style, [&](const xml::Element& root) { isStyle = root.GetToken() == cs_chartStyle; });
    return isStyle;
  }
  return true;
}

void NCTChartPartImportHandler::ReadChartSpace(const xml::Element& root, const lum::Part& part) {
  if (root.GetToken() != c_chartSpace) {
    SetError();
    part.ReportProblem("the part holds no chart");
    return;
  }
  if (const xml::Element* external = root.Child(c_externalData)) {
    m_externalDataId = external->String(r_id);
  }
  const xml::Element* chart = root.Child(c_chart);
  const xml::Element* plotArea = chart ? chart->Child(c_plotArea) : nullptr;
  if (plotArea && m_chart) m_chart->plots() = ReadPlots(*plotArea, part);
}

void NCTChartPartImportHandler::identifyExternalData() {
  const lum::Part* part = m_helper ? m_helper->GetCurrentPart() : nullptr;
  if (!part || !m_chart || !m_externalDataId) return;
  const lum::Relationship* relationship = part->FindRelationship(*m_externalDataId);
  if (!relationship) return;
  if (relationship->isExternal) {
    m_chart->dataSource().setLinked(ToUtf8(relationship->target));
  } else if (relationship->Kind() == kEmbeddedRelationship) {
    // Named whether or not the package holds it, as it is never opened.
    const auto workbook = part->GetTarget(*relationship);
    m_chart->dataSource().setEmbedded(
        workbook ? workbook->GetName()
                 : lum::ResolvePartName(part->GetName(), ToUtf8(relationship->target)));
  }
}

}  // namespace inlet::chart
