// The document's fields.
#pragma once

#include "host/fields/form_field.h"
#include "host/text/story.h"
#include "platform/host/fields.h"

namespace inlet::host {

class Document;

class Field final : public ComObject<INTxHostField> {
 public:
  Field(Story& story, FieldPositions positions, WStrView name, bool isLocked);

  HRESULT SetFormFieldData(INFormFieldData* data) override;
  HRESULT SetDataString(WStrView data) override;
  HRESULT GetLinkOptions(LinkOptions*& options) override;

  FieldPositions GetPositions() const;
  const WStr& GetName() const { return m_name; }
  bool IsLocked() const { return m_isLocked; }
  uint32_t GetLinkFlags() const { return m_linkOptions.linkFlags; }
  const WStr& GetDataString() const { return m_data; }
  /// Null for a field that is no form field.
  const FormField* GetFormField() const {
    return m_formData ? FindFormField(*m_formData) : nullptr;
  }

 private:
  const Story& m_story;
  const Marker& m_start;
  const Marker* m_separator;
  const Marker& m_end;
  WStr m_name;
  bool m_isLocked;
  LinkOptions m_linkOptions;
  WStr m_data;
  ComPtr<INFormFieldData> m_formData;
};

class FieldManager final : public ComObject<INTxFieldService, INTxFieldManager> {
 public:
  explicit FieldManager(Document& document) : m_document(document) {}

  HRESULT CreateField(FieldPositions positions, WStrView name, bool isLocked) override;
  HRESULT GetFieldAt(Position start, ComPtr<INTxHostField>& field) override;
  HRESULT CreateFormFieldData(FormFieldKind kind, ComPtr<INFormFieldData>& data) override;

  /// In the order in which they were made, so a field follows those inside it.
  const std::vector<ComPtr<Field>>& GetFields() const { return m_fields; }

 private:
  Document& m_document;
  std::vector<ComPtr<Field>> m_fields;
};

}  // namespace inlet::host
