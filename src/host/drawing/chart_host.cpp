/*
 * Adds and removes charts by address, so equal charts at different addresses both fit, and
 * removing an unknown one changes nothing.
 */
#include "host/drawing/chart_host.h"

#include <algorithm>

#include "host/call_gate.h"

namespace inlet::host {

HRESULT ChartHost::AddChart(const chart::NCTChart& chart) {
  ADMIT_CALL();
  // A chart comes once.
  if (std::ranges::count(m_charts, &chart) != 0) return E_INVALIDARG;
  m_charts.push_back(&chart);
  return S_OK;
}

void ChartHost::RemoveChart(const chart::NCTChart& chart) { std::erase(m_charts, &chart); }

}  // namespace inlet::host
