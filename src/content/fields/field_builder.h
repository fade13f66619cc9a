// Turns the begin, the separator and the end of a field into its three characters and a host field.
//
// A paragraph is read before it is written, so a field passes two stages. It is pending from when
// its begin is read, and collects its type and data. It is open from when its begin is written.
// Each kind of story has fields of its own.
#pragma once

#include <array>
#include <vector>

#include "content/fields/field_types.h"
#include "platform/host/fields.h"

namespace inlet {

struct INTxHostDocument;
class NTxStoryContext;

class NTxFieldBuilder {
 public:
  explicit NTxFieldBuilder(INTxHostDocument& hostDocument);

  void PushField(StoryKind story, bool isLocked, FieldType type);
  /// For a field that is made while a paragraph is written: writes its begin at once, and leaves
  /// the fields that are still pending as they are.
  void BeginField(NTxStoryContext& story, bool isLocked, FieldType type,
                  const lum::NPropertyBagRef& bag);

  // These concern the field that was pushed last, and do nothing once its begin is written.

  /// Fails for an unknown type, and for a field that already has its type.
  HRESULT SetPendingType(StoryKind story, FieldType type);
  void SetFieldData(StoryKind story, WStr data);
  /// Hands a value, if there is one, to an operation of the field's form data. The first value
  /// decides the kind of that data.
  template <class Data, class Parameter, class Value>
  void SetFormFieldProperty(StoryKind story, HRESULT (Data::*set)(Parameter),
                            const std::optional<Value>& value) {
    if (!value) return;
    INFormFieldData* data = GetPendingFormData(story, Data::kKind);
    if constexpr (std::is_same_v<Data, INFormFieldData>) {
      if (data) (data->*set)(*value);
    } else if (const auto ofKind = Query<Data>(data)) {
      (*ofKind.*set)(*value);
    }
  }

  /// Only for the innermost open field, and only if that is a link.
  void SetLinkFlags(StoryKind story, uint32_t flags);

  // A mark that has no field to belong to writes nothing.

  void MarkBegin(NTxStoryContext& story, const lum::NPropertyBagRef& bag);
  void MarkSeparator(NTxStoryContext& story, const lum::NPropertyBagRef& bag);
  void MarkEnd(NTxStoryContext& story, const lum::NPropertyBagRef& bag);

  /// Forgets the fields of the story that are still open, whose characters stay as they are.
  void DropOpenFields(StoryKind story) { FieldsOf(story).open.clear(); }

 private:
  struct FieldRecord {
    FieldType type = FieldType::Unknown;
    bool isLocked = false;
    FieldPositions positions;
    uint32_t linkFlags = 0;
    ComPtr<INFormFieldData> formData;
    std::optional<WStr> data;
  };

  /// The fields whose begins are still to be written, in the order of their begins. Those already
  /// begun are left at the front until they are many, so that the records' room is kept for the
  /// next paragraph's instead of being given back and asked for again with each field.
  class PendingFields {
   public:
    bool Empty() const { return m_first == m_records.size(); }
    FieldRecord& Front() { return m_records[m_first]; }
    FieldRecord& Back() { return m_records.back(); }
    FieldRecord& PushBack() { return m_records.emplace_back(); }
    void PopFront();

   private:
    std::vector<FieldRecord> m_records;
    size_t m_first = 0;  // the records before it are begun
  };

  struct StoryFields {
    PendingFields pending;
    std::vector<FieldRecord> open;  // the innermost last
  };

  StoryFields& FieldsOf(StoryKind story) { return m_stories[static_cast<size_t>(story)]; }
  FieldRecord* FindLastPending(StoryKind story);
  INFormFieldData* GetPendingFormData(StoryKind story, FormFieldKind kind);
  ComPtr<INFormFieldData> CreateFormData(FormFieldKind kind);
  ComPtr<INFormFieldData> ReconcileFormData(const FieldRecord& record);
  void CreateHostField(const FieldRecord& record);

  ComPtr<INTxFieldManager> m_fieldManager;  // null in a host without fields
  std::array<StoryFields, kStoryKindCount> m_stories;
};

}  // namespace inlet
