// The content controls of a document.
#pragma once

#include "host/controls/content_control.h"

namespace inlet::host {

class Document;

class ControlService final : public ComObject<INTxSdtService> {
 public:
  explicit ControlService(Document& document) : m_document(document) {}

  int32_t NewControlId() override { return ++m_lastId; }
  HRESULT CreateControl(TextRange range, ComPtr<INTxHostSdt>& control) override;

  /// In the order in which they were made, so an inner control comes before the one around it.
  const std::vector<ComPtr<ContentControl>>& GetControls() const { return m_controls; }

 private:
  Document& m_document;
  int32_t m_lastId = 0;
  ControlPool m_pool;  // before the controls, which refer to it
  std::vector<ComPtr<ContentControl>> m_controls;
};

/// Whether the range begins and ends with these two special characters.
bool IsBracketed(const Story& story, TextRange range, SpecialChar opening, SpecialChar closing);

}  // namespace inlet::host
