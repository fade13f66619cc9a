#include "platform/lum/chart/chart.h"

#include "platform/lum/chart/chart_host.h"
#include "platform/os/ensure.h"

namespace inlet::chart {

void NCTChartDataSource::setEmbedded(std::string partName) {
  m_linkPath = std::move(partName);
  m_isEmbedded = true;
}

void NCTChartDataSource::setLinked(std::string target) {
  m_linkPath = std::move(target);
  m_isEmbedded = false;
}

NCTChart::~NCTChart() { setChartHost(nullptr); }

void NCTChart::setChartHost(INChartHost* host) {
  if (host == m_host) return;
  if (m_host) m_host->RemoveChart(*this);
  m_host = host;
  if (m_host && Failed(m_host->AddChart(*this))) m_host = nullptr;
}

NCTChart& NCTChartLayer::ensureChart() { return Ensure(m_chart); }

}  // namespace inlet::chart
