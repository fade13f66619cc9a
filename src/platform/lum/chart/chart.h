// A chart as its part states it: the plots with their series, and where the data behind them
// lives. Nothing here draws a chart or evaluates a formula; the texts are copies.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace inlet::chart {

struct INChartHost;

struct Series {
  int64_t index = 0;
  int64_t order = 0;
  std::optional<std::string> name;
  /// The points that the file holds, in the order of their index.
  std::vector<std::string> categories;
  /// Absent where a point is no number.
  std::vector<std::optional<double>> values;
};

struct Plot {
  std::string type;  // the name of its element, such as "barChart"
  std::vector<Series> series;
};

/// Where the chart's workbook is: a part of the package, or a file outside it, which stays text.
class NCTChartDataSource {
 public:
  bool isExternalDataEmbedding() const { return m_isEmbedded; }
  /// The part's name for an embedded workbook, the target as written for any other.
  const std::string& linkPath() const { return m_linkPath; }
  void setEmbedded(std::string partName);
  void setLinked(std::string target);

 private:
  std::string m_linkPath;
  bool m_isEmbedded = false;
};

class NCTChart {
 public:
  NCTChart() = default;
  NCTChart(const NCTChart&) = delete;
  NCTChart& operator=(const NCTChart&) = delete;
  /// Leaves its chart host.
  ~NCTChart();

  /// Gives the chart to the host, which keeps it until the chart is gone. Null for none.
  void setChartHost(INChartHost* host);
  INChartHost* chartHost() const { return m_host; }

  std::vector<Plot>& plots() { return m_plots; }
  const std::vector<Plot>& plots() const { return m_plots; }
  NCTChartDataSource& dataSource() { return m_dataSource; }
  const NCTChartDataSource& dataSource() const { return m_dataSource; }

  /// The part name of the embedded workbook, which is never opened.
  const std::optional<std::string>& externalData() const { return m_externalData; }
  void setExternalData(std::string partName) { m_externalData = std::move(partName); }

 private:
  INChartHost* m_host = nullptr;
  std::vector<Plot> m_plots;
  NCTChartDataSource m_dataSource;
  std::optional<std::string> m_externalData;
};

/// What a shape holds of a chart; the chart comes once it is asked for.
class NCTChartLayer {
 public:
  NCTChart& ensureChart();
  const NCTChart* chart() const { return m_chart.get(); }

 private:
  std::unique_ptr<NCTChart> m_chart;
};

}  // namespace inlet::chart
