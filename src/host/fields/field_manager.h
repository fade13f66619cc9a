// The document's fields.
#pragma once

#include <deque>
#include <memory>

#include "host/fields/form_field.h"
#include "host/text/story.h"
#include "host/text/text_pool.h"
#include "platform/host/fields.h"

namespace inlet::host {

class Document;

/// A document holds many fields, nearly all of them with no link, data or form: those live apart.
class Field final : public ComObject<INTxHostField> {
 public:
  /// `name` outlives the field.
  Field(Story& story, FieldPositions positions, const WStr& name, bool isLocked);

  HRESULT SetFormFieldData(INFormFieldData* data) override;
  HRESULT SetDataString(WStrView data) override;
  HRESULT GetLinkOptions(LinkOptions*& options) override;

  FieldPositions GetPositions() const;
  const WStr& GetName() const { return m_name; }
  bool IsLocked() const { return m_isLocked; }
  uint32_t GetLinkFlags() const { return m_extras ? m_extras->linkOptions.linkFlags : 0; }
  const WStr& GetDataString() const;
  /// Null for a field that is no form field.
  const FormField* GetFormField() const {
    return m_extras && m_extras->formData ? FindFormField(*m_extras->formData) : nullptr;
  }

 private:
  struct Extras {
    LinkOptions linkOptions;
    WStr data;
    ComPtr<INFormFieldData> formData;
  };

  Extras& GetExtras();

  bool m_isLocked;
  const Marker& m_start;
  const Marker* m_separator;
  const Marker& m_end;
  const WStr& m_name;
  std::unique_ptr<Extras> m_extras;  // null until a field has any
};

class FieldManager final : public ComObject<INTxFieldService, INTxFieldManager> {
 public:
  explicit FieldManager(Document& document) : m_document(document) {}

  HRESULT CreateField(FieldPositions positions, WStrView name, bool isLocked) override;
  HRESULT GetFieldAt(Position start, ComPtr<INTxHostField>& field) override;
  HRESULT CreateFormFieldData(FormFieldKind kind, ComPtr<INFormFieldData>& data) override;

  /// In the order in which they were made, so a field follows those inside it.
  std::vector<const Field*> GetFields() const;

 private:
  Document& m_document;
  TextPool m_names;  // each once, for all the fields that bear it
  /// The document keeps its fields for its life: each field's first reference is the manager's,
  /// so that no field is given its own room or freed alone.
  std::deque<Field> m_fields;
};

}  // namespace inlet::host
