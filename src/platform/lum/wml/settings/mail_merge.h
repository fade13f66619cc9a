// w:mailMerge: the data source of a form letter, and how its columns map to address fields.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/os/text.h"

namespace inlet::xml {
class Element;
}

namespace inlet::wml {

enum class FieldMapType { Null, DatabaseColumn };

struct WMLFieldMapData {
  std::optional<FieldMapType> type;
  std::optional<WStr> name;
  std::optional<WStr> mappedName;
  std::optional<int32_t> column;
  std::optional<WStr> language;
};

/// The Office data source object.
struct Odso {
  std::optional<WStr> udl;
  std::optional<WStr> table;
  std::optional<WStr> source;  // a relationship id
  std::vector<WMLFieldMapData> fieldMap;
};

enum class MainDocumentType { Catalog, Envelopes, MailingLabels, FormLetters, Email, Fax };

struct WmlMailMerge {
  std::optional<MainDocumentType> mainDocumentType;
  std::optional<bool> linkToQuery;
  std::optional<int32_t> activeRecord;
  std::optional<bool> viewMergedData;
  std::optional<WStr> query;
  std::optional<WStr> connectString;
  std::optional<Odso> odso;
  std::optional<WStr> dataSource;  // a relationship id
};

WmlMailMerge ReadMailMerge(const xml::Element& element);

}  // namespace inlet::wml
