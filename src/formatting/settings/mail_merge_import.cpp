/*
 * Walks a parsed mail merge and sends its parts to the settings sink. ApplyMailMerge handles the
 * general values, then passes an odso block to ApplyMailMergeSettings, which adds its own strings,
 * a data source and a new field map. Both send the data source through SendDataSource, which looks
 * the relationship up in the current part.
 */
#include "formatting/settings/mail_merge_import.h"

#include <algorithm>

#include "formatting/properties/language.h"
#include "formatting/settings/local_path.h"
#include "formatting/settings/settings_sink.h"
#include "framework/ooxml_document.h"
#include "platform/host/properties/mail_merge.h"
#include "platform/lum/wml/settings/mail_merge.h"

namespace inlet {
namespace {

class FieldMap final : public ComObject<FieldMapDatas> {
 public:
  HRESULT QueryInterface(const GUID& /*iid*/, void** out) override {
    *out = nullptr;
    return E_FAIL;
  }
};

// Absent or empty source values leave the entry as the map created it; only the column is copied
// unconditionally.
void FillFieldMapEntry(const wml::WMLFieldMapData& source, FieldMapData& entry) {
  if (source.type) entry.type = static_cast<int32_t>(*source.type);
  if (source.name != u"") entry.name = source.name;
  if (source.mappedName != u"") entry.mappedName = source.mappedName;
  entry.column = source.column;
  if (source.language) entry.language = static_cast<uint16_t>(LanguageTagToLcid(*source.language));
}

void SendDataSource(NOoxmlDocumentBase& document, const std::optional<WStr>& relationshipId) {
  if (!relationshipId) return;
  document.GetSettingsSink().Set(mail_merge::kDataSource,
                                 GetRelationshipLocalPath(document, *relationshipId));
}

void ApplyMailMergeSettings(NOoxmlDocumentBase& document, const wml::Odso& odso) {
  NTxSettingsSink& sink = document.GetSettingsSink();
  sink.SetIfPresent(mail_merge::kUdl, odso.udl);
  sink.SetIfPresent(mail_merge::kTable, odso.table);
  SendDataSource(document, odso.source);

  const auto map = MakeCom<FieldMap>();
  // Source entries beyond the host's table are dropped, and unused table entries keep their
  // defaults. With room for 30, a source of 40 would lose its last 10.
  const size_t count = std::min(odso.fieldMap.size(), map->entries.size());
  for (size_t i = 0; i < count; ++i) FillFieldMapEntry(odso.fieldMap[i], map->entries[i]);
  sink.Set(mail_merge::kFieldMap, map.Get());
}

}  // namespace

void ApplyMailMerge(NOoxmlDocumentBase& document, const wml::WmlMailMerge& merge) {
  NTxSettingsSink& sink = document.GetSettingsSink();
  if (merge.mainDocumentType) {
    sink.Set(mail_merge::kMainDocumentType, static_cast<int32_t>(*merge.mainDocumentType));
  }
  sink.SetIfPresent(mail_merge::kLinkToQuery, merge.linkToQuery);
  sink.SetIfPresent(mail_merge::kActiveRecord, merge.activeRecord);
  // The host's flag has the opposite sense: a view value of true sends false, and an absent one
  // sends nothing.
  if (merge.viewMergedData) sink.Set(mail_merge::kHideMergedData, !*merge.viewMergedData);
  sink.SetIfPresent(mail_merge::kQuery, merge.query);
  sink.SetIfPresent(mail_merge::kConnectString, merge.connectString);
  if (merge.odso) ApplyMailMergeSettings(document, *merge.odso);
  // Comes after the odso block because both write the same property: when both name a source, this
  // one stays.
  SendDataSource(document, merge.dataSource);
}

}  // namespace inlet
