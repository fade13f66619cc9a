// Where and how one import goes into a document.
#pragma once

#include "platform/host/import.h"

namespace inlet::host {

class Document;

struct ImportOptions {
  FormatId format = FormatId::Document;
  uint32_t mode = mode::kOpen;
  Position position = kNoPosition;
  INTxHostShape* targetShape = nullptr;
  INTxHostShape* legacyShape = nullptr;
  /// Receives the result of a content-only import.
  NTxCaptureObject* capture = nullptr;
};

class ImportTarget final : public ComObject<INTxImportTarget> {
 public:
  ImportTarget(Document& document, const ImportOptions& options)
      : m_document(document), m_options(options) {}

  HRESULT GetHostDocument(ComPtr<INTxHostDocument>& document) override;
  HRESULT GetImportMode(uint32_t& mode) override;
  HRESULT GetInsertionPosition(Position& position) override;
  HRESULT SetInsertionPosition(Position position) override;
  NTxCaptureObject* GetCaptureObject() override { return m_options.capture; }
  INTxHostShape* GetTargetShape() override { return m_options.targetShape; }
  INTxHostShape* GetLegacyObjectShape() override { return m_options.legacyShape; }

 private:
  Document& m_document;
  ImportOptions m_options;
};

}  // namespace inlet::host
