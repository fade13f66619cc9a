// The part that holds a chart, and the handler that reads it into a chart of the drawing model.
#pragma once

#include "platform/lum/chart/chart.h"
#include "platform/lum/package/part.h"

namespace inlet::drawing {
struct INDrawingHelper;
}

namespace inlet::chart {

class NCTChartPartImportHandler;

struct ChartPart : lum::Part {
  static constexpr std::string_view kRelationship = "chart";

  /// Reads c:chartSpace. The handler's state tells whether that failed.
  HRESULT Read(NCTChartPartImportHandler& handler) const;
};

/// The chart part that an id of `from` leads to; none for an unknown id, an external target, a
/// missing part or a relationship of another kind.
std::optional<ChartPart> GetChartPart(const lum::Part& from, WStrView id);

class NCTHandlerState {
 public:
  bool hasError() const { return m_hasError; }
  void setError() { m_hasError = true; }

 private:
  bool m_hasError = false;
};

/// Works against the current part of the helper, which is the chart part from `init` on.
class NCTChartPartImportHandler {
 public:
  void init(NCTChart& chart, drawing::INDrawingHelper& helper);

  /// False when a chart style relationship leads to no part, or to one that is no chart style.
  bool identifyStylePart();
  /// Says where the data named by c:externalData lives. The workbook is never opened.
  void identifyExternalData();

  const NCTHandlerState& state() const { return m_state; }

  // For `ChartPart::Read`.

  void ReadChartSpace(const xml::Element& root, const lum::Part& part);
  void SetError() { m_state.setError(); }

 private:
  NCTChart* m_chart = nullptr;
  drawing::INDrawingHelper* m_helper = nullptr;
  NCTHandlerState m_state;
  std::optional<WStr> m_externalDataId;
};

}  // namespace inlet::chart
