// A chart frame: the chart part that its id names, read into the frame's shape.

#include <algorithm>

#include "drawing/drawing_callback.h"
#include "framework/ooxml_document.h"
#include "platform/lum/chart/chart_part.h"
#include "platform/lum/dml/shape_tree.h"
#include "platform/lum/drawing/abstract_shape.h"

namespace inlet {
namespace {

/// The result whenever no chart results. It is no failure: the frame stays, and so do its siblings.
constexpr HRESULT kNoChart = S_FALSE;

/// The parts whose charts are read, in lower case: content types compare without case.
constexpr std::string_view kChartContainers[] = {
    "application/vnd.openxmlformats-officedocument.drawing+xml",
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml",
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.glossary+xml",
    "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml",
    "application/vnd.ms-word.document.macroenabled.main+xml",
    "application/vnd.ms-word.template.macroenabledtemplate.main+xml",
    "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml",
    "application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml",
    "application/vnd.openxmlformats-officedocument.wordprocessingml.comments+xml",
    "application/vnd.openxmlformats-officedocument.wordprocessingml.endnotes+xml",
    "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml",
    "application/vnd.ms-office.drse2odoc+xml"};

bool HoldsCharts(const lum::Part& part) {
  return std::ranges::count(kChartContainers, ToLowerAscii(part.GetContentType())) != 0;
}

}  // namespace

HRESULT NOoxmlDrawingCallback::ReadChart(const dml::GraphicData& graphic,
                                         drawing::AbstractShape& shape) {
  shape.properties().geometry = drawing::Geometry2D{drawing::PresetShapeType::Rectangle};
  const lum::Part* container = m_document.GetCurrentPart();
  if (graphic.chartId.empty() || !container || !HoldsCharts(*container)) return kNoChart;
  const std::optional<chart::ChartPart> part = chart::GetChartPart(*container, graphic.chartId);
  if (!part) return kNoChart;

  const PartScope scope(m_document, *part);
  chart::NCTChart& chart = shape.setChartLayer().ensureChart();
  drawing::INDrawingHelper& helper = m_document.GetDrawingHelper();
  chart.setChartHost(helper.GetChartHost());
  chart::NCTChartPartImportHandler handler;
  handler.init(chart, helper);
  // The layer stays, empty.
  if (!handler.identifyStylePart()) return kNoChart;
  part->Read(handler);
  if (handler.state().hasError()) {
    shape.removeChartLayer();
    return kNoChart;
  }
  handler.identifyExternalData();
  if (chart.dataSource().isExternalDataEmbedding()) {
    chart.setExternalData(chart.dataSource().linkPath());
  }
  return S_OK;
}

}  // namespace inlet
