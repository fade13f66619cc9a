// The drawing callback of a graphics clipboard package, which also knows the custom data that the
// package keeps for its shapes.
#pragma once

#include <optional>

#include "drawing/drawing_callback.h"

namespace inlet {

class NGvmlDocument;

class NGvmlDrawingCallback final : public NOoxmlDrawingCallback {
 public:
  explicit NGvmlDrawingCallback(NGvmlDocument& document);

  /// The custom data is read at the first lookup. A damaged part has no entries.
  HRESULT GetCustomExtObjInfo(const WStr& key, wml::CustomExtObjInfo& record) override;

 private:
  NGvmlDocument& m_document;
  std::optional<wml::WmlCustomData> m_customData;
};

}  // namespace inlet
