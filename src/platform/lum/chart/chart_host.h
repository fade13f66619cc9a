// The host's keeper of the charts of a document. A chart tells it when it comes and when it goes.
#pragma once

#include "platform/os/unknown.h"

namespace inlet::chart {

class NCTChart;

struct INChartHost : IUnknown {
  static constexpr GUID kIid = "{3E6B1C27-94D0-4F58-A1C3-7B2E95D04F61}"_guid;

  virtual HRESULT AddChart(const NCTChart& chart) = 0;
  virtual void RemoveChart(const NCTChart& chart) = 0;

 protected:
  ~INChartHost() = default;
};

}  // namespace inlet::chart
