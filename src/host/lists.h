// The lists of a document.
#pragma once

#include <memory>
#include <vector>

#include "platform/host/lists.h"

namespace inlet::host {

class Document;

class List final : public ComObject<INTxHostList> {
 public:
  struct Identity {
    size_t index = 0;  // among the document's lists
    WStr name;
    int32_t nsid = INTxListService::kNoId;
    int32_t id = INTxListService::kNoId;
    const List* base = nullptr;
  };

  List(Document& document, Identity identity);

  HRESULT GetLevels(int32_t first, std::span<NTxListLevelRecord> records) override;
  HRESULT SetLevels(int32_t first, std::span<const NTxListLevelRecord> records) override;
  HRESULT LinkStyle(int32_t level, INTxHostStyle& style) override;
  HRESULT SetLevelPicture(int32_t level, PictureFormat format, INLockBuffer& picture) override;

  const Identity& GetIdentity() const { return m_identity; }
  /// A derived list gives the level of its base with its own overrides.
  NTxListLevelRecord GetLevel(int32_t level) const;
  /// Null when no style is linked to the level.
  INTxHostStyle* GetLinkedStyle(int32_t level) const {
    return m_styles ? (*m_styles)[level] : nullptr;
  }

 private:
  Document& m_document;
  Identity m_identity;
  std::vector<NTxListLevelRecord> m_levels;  // up to the last one that was set
  // Few lists have styles, so the table is made with the first.
  std::unique_ptr<std::array<INTxHostStyle*, kListLevelCount>> m_styles;
};

class ListService final : public ComObject<INTxListService> {
 public:
  explicit ListService(Document& document) : m_document(document) {}

  HRESULT CreateList(WStrView name, int32_t nsid, ComPtr<INTxHostList>& list) override;
  HRESULT DeriveList(INTxHostList& base, int32_t id, ComPtr<INTxHostList>& list) override;

  std::span<const ComPtr<List>> GetLists() const { return m_lists; }

 private:
  ComPtr<List> Add(List::Identity identity);

  Document& m_document;
  std::vector<ComPtr<List>> m_lists;
};

}  // namespace inlet::host
