/*
 * Turns the w:mailMerge element into a WmlMailMerge, reading three nested levels: the merge
 * itself, its data source object and that object's field maps. Each reader loops over the
 * children, picks a member by token and skips tokens it doesn't list. Members start out empty, so
 * an absent child stays distinct from a false or zero value. Values are stored without being
 * checked against each other.
 */
#include "platform/lum/wml/settings/mail_merge.h"

#include "platform/lum/xml/element.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

constexpr NameMap<FieldMapType> kFieldTypes{{"null", FieldMapType::Null},
                                            {"dbColumn", FieldMapType::DatabaseColumn}};

constexpr NameMap<MainDocumentType> kDocumentTypes{
    {"catalog", MainDocumentType::Catalog},
    {"envelopes", MainDocumentType::Envelopes},
    {"mailingLabels", MainDocumentType::MailingLabels},
    {"formLetters", MainDocumentType::FormLetters},
    {"email", MainDocumentType::Email},
    {"fax", MainDocumentType::Fax}};

WMLFieldMapData ReadFieldMapData(const xml::Element& element) {
  WMLFieldMapData field;
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case w_type: field.type = child.Enum(w_val, kFieldTypes); break;
      case w_name: field.name = child.String(w_val); break;
      case w_mappedName: field.mappedName = child.String(w_val); break;
      case w_column: field.column = child.Int(w_val); break;
      case w_lid: field.language = child.String(w_val); break;
      default: break;
    }
  }
  return field;
}

Odso ReadOdso(const xml::Element& element) {
  Odso odso;
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case w_udl: odso.udl = child.String(w_val); break;
      case w_table: odso.table = child.String(w_val); break;
      // The id sits in r:id, not w:val, and is kept unresolved, as this reader has no part whose
      // relationships it could look in.
      case w_src: odso.source = child.String(r_id); break;
      // An entry is appended for every w:fieldMapData, even an empty one, so fieldMap keeps the
      // document's order and count.
      case w_fieldMapData: odso.fieldMap.push_back(ReadFieldMapData(child)); break;
      default: break;
    }
  }
  return odso;
}

}  // namespace

WmlMailMerge ReadMailMerge(const xml::Element& element) {
  WmlMailMerge merge;
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case w_mainDocumentType: merge.mainDocumentType = child.Enum(w_val, kDocumentTypes); break;
      case w_linkToQuery: merge.linkToQuery = child.OnOff(); break;
      case w_activeRecord: merge.activeRecord = child.Int(w_val); break;
      case w_viewMergedData: merge.viewMergedData = child.OnOff(); break;
      case w_query: merge.query = child.String(w_val); break;
      case w_connectString: merge.connectString = child.String(w_val); break;
      // Even a w:odso without children sets the optional; a second one replaces the first whole,
      // field maps included.
      case w_odso: merge.odso = ReadOdso(child); break;
      case w_dataSource: merge.dataSource = child.String(r_id); break;
      default: break;
    }
  }
  return merge;
}

}  // namespace inlet::wml
