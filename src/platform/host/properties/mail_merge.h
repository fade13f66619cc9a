// The settings of a form letter. Paths, queries and connect strings are only text.
#pragma once

#include <array>
#include <optional>

#include "values/property.h"

namespace inlet {

/// The column of the data source that feeds one of the address fields.
struct FieldMapData {
  std::optional<int32_t> type;  // 0 for none, 1 for a column
  std::optional<WStr> name;
  std::optional<WStr> mappedName;
  std::optional<int32_t> column;
  std::optional<uint16_t> language;
};

/// The host reads it in place. It is counted, but answers no `QueryInterface`.
struct FieldMapDatas : IUnknown {
  std::array<FieldMapData, 30> entries;
};

namespace mail_merge {

/// The place in the list that the file format's schema gives; -1 in a document that merges nothing.
inline constexpr Property<int32_t> kMainDocumentType{0xE0020022, "mainDocumentType", -1};
inline constexpr Property<Flag> kLinkToQuery{0xE0020023, "linkToQuery", true};
inline constexpr Property<int32_t> kActiveRecord{0xE0020024, "activeRecord", 1};
inline constexpr Property<Flag> kHideMergedData{0xE002001F, "hideMergedData", true};
inline constexpr Property<WStr> kQuery{0xF0020025, "query"};
inline constexpr Property<WStr> kConnectString{0xF0020026, "connectString"};
inline constexpr Property<WStr> kUdl{0xF0020027, "udl"};
inline constexpr Property<WStr> kTable{0xF0020028, "table"};
inline constexpr Property<WStr> kDataSource{0xF0020029, "dataSource"};
inline constexpr Property<ComPtr<FieldMapDatas>> kFieldMap{0xB002002A, "fieldMap"};

using Properties = PropertySet<kMainDocumentType, kLinkToQuery, kActiveRecord, kHideMergedData,
                               kQuery, kConnectString, kUdl, kTable, kDataSource, kFieldMap>;

}  // namespace mail_merge
}  // namespace inlet
