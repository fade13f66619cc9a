// Keeps the charts of a document in the order in which they came. The shapes own them; a chart
// leaves when its shape lets it go.
#pragma once

#include <vector>

#include "platform/lum/chart/chart_host.h"
#include "platform/os/com_object.h"

namespace inlet::host {

class ChartHost final : public ComObject<chart::INChartHost> {
 public:
  HRESULT AddChart(const chart::NCTChart& chart) override;
  void RemoveChart(const chart::NCTChart& chart) override;

  const std::vector<const chart::NCTChart*>& GetCharts() const { return m_charts; }

 private:
  std::vector<const chart::NCTChart*> m_charts;
};

}  // namespace inlet::host
