// Inserts a document that another one embeds, by a nested import.
#pragma once

#include "platform/host/stories.h"

namespace inlet::host {

class Document;

class InsertionService final : public ComObject<INTxInsertionService> {
 public:
  explicit InsertionService(Document& document) : m_document(document) {}

  /// The shapes that stand in the text and float.
  bool IsSpecialShape(INTxHostShape& shape) override;
  /// This host has no other filter: anything but a package is reported and left out.
  HRESULT InsertContentStream(Position position, IStream& content, IUnknown* cellContext) override;
  HRESULT GetCellContext(ComPtr<IUnknown>& cellContext) override;

 private:
  Document& m_document;
  IUnknown* m_cellContext = nullptr;
};

}  // namespace inlet::host
