// The order of the document's shape ids, which the shape layouts of a document give by layer.
#pragma once

#include <vector>

#include "platform/host/drawing_layer.h"
#include "platform/os/com_object.h"

namespace inlet::host {

class Document;

class ShapeOrder final : public ComObject<INTxHostShapeOrder> {
 public:
  struct Entry {
    int32_t position = 0;
    std::vector<uint32_t> ids;
  };

  explicit ShapeOrder(Document&) {}

  HRESULT BeginImport() override;
  HRESULT Begin(int32_t position) override;
  HRESULT Insert(uint32_t id, int32_t position) override;
  bool HasPosition(int32_t position) override { return GetPositionEntry(position) >= 0; }
  int32_t GetPositionEntry(int32_t position) override;

  /// In the order in which the positions began.
  const std::vector<Entry>& GetEntries() const { return m_entries; }
  int32_t GetImportCount() const { return m_imports; }

 private:
  Entry& At(int32_t position);

  std::vector<Entry> m_entries;
  int32_t m_imports = 0;
};

}  // namespace inlet::host
