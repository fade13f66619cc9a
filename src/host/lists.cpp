#include "host/lists.h"

#include <utility>

#include "host/call_gate.h"
#include "host/document.h"

namespace inlet::host {
namespace {

bool AreLevels(int32_t first, size_t count) {
  return IsListLevel(first) && std::cmp_less_equal(count, kListLevelCount - first);
}

/// Levels mostly come one at a time, and room for twice as many would leave a list of nine with
/// room for sixteen.
void GrowTo(std::vector<NTxListLevelRecord>& levels, size_t count) {
  if (count <= levels.size()) return;
  levels.reserve(count);
  levels.resize(count);
}

}  // namespace

List::List(Document& document, Identity identity)
    : m_document(document), m_identity(std::move(identity)) {}

HRESULT List::GetLevels(int32_t first, std::span<NTxListLevelRecord> records) {
  ADMIT_CALL();
  if (!AreLevels(first, records.size())) return RefuseCall("a list has no such level");
  for (NTxListLevelRecord& record : records) record = GetLevel(first++);
  return S_OK;
}

HRESULT List::SetLevels(int32_t first, std::span<const NTxListLevelRecord> records) {
  ADMIT_CALL();
  if (!AreLevels(first, records.size())) return RefuseCall("a list has no such level");
  GrowTo(m_levels, first + records.size());
  for (const NTxListLevelRecord& record : records) {
    NTxListLevelRecord& level = m_levels[first++];
    if (!m_identity.base || record.overridesLevel) {
      level = record;
    } else if (record.overridesStart) {
      level.start = record.start;
      level.overridesStart = true;
    }
  }
  return S_OK;
}

HRESULT List::LinkStyle(int32_t level, INTxHostStyle& style) {
  ADMIT_CALL();
  if (!IsListLevel(level)) return RefuseCall("a list has no such level");
  if (!m_styles) m_styles = std::make_unique<std::array<INTxHostStyle*, kListLevelCount>>();
  (*m_styles)[level] = &style;
  return S_OK;
}

HRESULT List::SetLevelPicture(int32_t level, PictureFormat format, INLockBuffer& picture) {
  ADMIT_CALL();
  if (!IsListLevel(level)) return RefuseCall("a list has no such level");
  GrowTo(m_levels, static_cast<size_t>(level) + 1);
  m_levels[level].picture = &picture;
  m_levels[level].pictureFormat = format;
  return S_OK;
}

NTxListLevelRecord List::GetLevel(int32_t level) const {
  const NTxListLevelRecord* own =
      std::cmp_less(level, m_levels.size()) ? &m_levels[level] : nullptr;
  if (own && (!m_identity.base || own->overridesLevel)) return *own;
  if (!m_identity.base) return {};
  NTxListLevelRecord record = m_identity.base->GetLevel(level);
  if (own && own->overridesStart) {
    record.start = own->start;
    record.overridesStart = true;
  }
  return record;
}

HRESULT ListService::CreateList(WStrView name, int32_t nsid, ComPtr<INTxHostList>& list) {
  ADMIT_CALL();
  list = Add({.name = WStr(name), .nsid = nsid});
  return S_OK;
}

HRESULT ListService::DeriveList(INTxHostList& base, int32_t id, ComPtr<INTxHostList>& list) {
  ADMIT_CALL();
  const auto& baseList = static_cast<const List&>(base);
  const size_t index = baseList.GetIdentity().index;
  if (index >= m_lists.size() || m_lists[index].Get() != &baseList) {
    return RefuseCall("the base is a list of another document");
  }
  list = Add({.id = id, .base = &baseList});
  return S_OK;
}

ComPtr<List> ListService::Add(List::Identity identity) {
  identity.index = m_lists.size();
  return m_lists.emplace_back(MakeCom<List>(m_document, std::move(identity)));
}

}  // namespace inlet::host
