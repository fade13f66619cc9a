// What a reader of DrawingML outside a drawing, such as that of a theme, asks of the import that
// it runs in.
#pragma once

#include <memory>

#include "platform/lum/drawing/media.h"

namespace inlet::lum {
class Part;
}

namespace inlet::chart {
struct INChartHost;
}

namespace inlet::drawing {

struct NThemeHelper;

struct INDrawingHelper {
  /// The part against which relationship ids resolve; null outside every part.
  virtual const lum::Part* GetCurrentPart() = 0;
  virtual void PushPart(const lum::Part& part) = 0;
  virtual void PopPart() = 0;

  /// Null when the host made none. The import keeps the media alive.
  virtual INTxHostMedia* GetMediaForRelationship(WStrView id) = 0;
  /// Fails, and leaves the receiver alone, unless the relationship is external.
  virtual HRESULT GetExternalTarget(INTxHostMedia& receiver, WStrView id) = 0;

  /// The host's keeper of charts; null when it has none.
  virtual chart::INChartHost* GetChartHost() = 0;

  /// Whether Word 2007 or an older one wrote the document.
  virtual bool IsLegacyWordProducer() = 0;
  /// False while inserting or pasting.
  virtual bool IsNotModeClass1Or4() = 0;

  /// Never null; it must not outlive this helper.
  virtual std::unique_ptr<NThemeHelper> MakeThemeHelper() = 0;

 protected:
  ~INDrawingHelper() = default;
};

}  // namespace inlet::drawing
