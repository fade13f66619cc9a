// The document's revision save ids, each once, in the order of their arrival.
#pragma once

#include <optional>
#include <unordered_set>
#include <vector>

#include "platform/host/settings.h"

namespace inlet::host {

class Document;

class RevisionSaveIds final : public ComObject<INTxRevisionSaveIds> {
 public:
  explicit RevisionSaveIds(Document&) {}

  HRESULT Add(uint32_t id) override;
  HRESULT SetRoot(uint32_t id) override;

  const std::vector<uint32_t>& GetIds() const { return m_ids; }
  std::optional<uint32_t> GetRoot() const { return m_root; }

 private:
  std::vector<uint32_t> m_ids;
  std::unordered_set<uint32_t> m_known;
  std::optional<uint32_t> m_root;
};

}  // namespace inlet::host
