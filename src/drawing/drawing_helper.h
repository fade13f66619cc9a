// Answers the core library's DrawingML readers from the importer of a package.
#pragma once

#include "platform/lum/drawing/drawing_helper.h"

namespace inlet {

class NOoxmlDocumentBase;

// A thin adapter over one document: the answers are fetched anew on each call, so they follow the
// document's current part and mode.
class NOoxmlDrawingHelper final : public drawing::INDrawingHelper {
 public:
  explicit NOoxmlDrawingHelper(NOoxmlDocumentBase& document) : m_document(document) {}

  const lum::Part* GetCurrentPart() override;
  void PushPart(const lum::Part& part) override;
  void PopPart() override;
  INTxHostMedia* GetMediaForRelationship(WStrView id) override;
  HRESULT GetExternalTarget(INTxHostMedia& receiver, WStrView id) override;
  chart::INChartHost* GetChartHost() override;
  bool IsLegacyWordProducer() override;
  bool IsNotModeClass1Or4() override;
  std::unique_ptr<drawing::NThemeHelper> MakeThemeHelper() override;

 private:
  // Held by reference and not owned; the document must outlive this helper.
  NOoxmlDocumentBase& m_document;
};

}  // namespace inlet
