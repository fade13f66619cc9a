// The importer of any one OOXML package: it knows which part is being read.
#pragma once

#include "drawing/drawing_callback.h"
#include "drawing/drawing_helper.h"
#include "framework/importer.h"
#include "platform/lum/package/part.h"

namespace inlet {

/// The parts being read, innermost last, each with the number of its reading. Null stands for a
/// part that the package lacks.
struct NTxPartReading {
  const lum::Part* part = nullptr;
  uint32_t reading = 0;
};
using NTxPartStack = std::vector<NTxPartReading>;

class NOoxmlDocumentBase : public NTxDocumentImporter {
 public:
  using NTxDocumentImporter::NTxDocumentImporter;

  /// The part against which relationship ids and namespace prefixes resolve, or null.
  const lum::Part* GetCurrentPart() const {
    return m_parts.empty() ? nullptr : m_parts.back().part;
  }
  /// Each push of a part is a reading of its own; 0 while none is being read.
  uint32_t GetCurrentPartReading() const { return m_parts.empty() ? 0 : m_parts.back().reading; }

  /// `part` must stay alive until it is popped. `PartScope` pairs the two calls.
  void PushPart(const lum::Part* part) { m_parts.push_back({part, ++m_readings}); }
  void PopPart() {
    if (!m_parts.empty()) m_parts.pop_back();
  }

  INTxDrawingCallBack& GetDrawingCallback() override { return m_drawingCallback; }
  drawing::INDrawingHelper& GetDrawingHelper() { return m_drawingHelper; }

 private:
  NTxPartStack m_parts;
  uint32_t m_readings = 0;
  NOoxmlDrawingCallback m_drawingCallback{*this};
  NOoxmlDrawingHelper m_drawingHelper{*this};
};

/// Makes a part the current one for a scope.
class [[nodiscard]] PartScope {
 public:
  PartScope(NOoxmlDocumentBase& document, std::optional<lum::Part> part)
      : m_document(document), m_part(std::move(part)) {
    m_document.PushPart(m_part ? &*m_part : nullptr);
  }
  PartScope(const PartScope&) = delete;
  PartScope& operator=(const PartScope&) = delete;
  ~PartScope() { m_document.PopPart(); }

 private:
  NOoxmlDocumentBase& m_document;
  std::optional<lum::Part> m_part;
};

}  // namespace inlet
