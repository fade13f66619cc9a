// The host's fields. A field is made over characters that are already in the text: its begin, its
// code, perhaps a separator and a result, and its end.
#pragma once

#include "platform/host/form_fields.h"
#include "platform/host/text.h"

namespace inlet {

/// The positions of a field's three special characters.
struct FieldPositions {
  Position start = kNoPosition;
  Position separator = kNoPosition;  // stays so in a field without a result
  Position end = kNoPosition;
};

struct LinkOptions {
  uint32_t linkFlags = 0;
};

struct INTxHostField : IUnknown {
  /// Takes an object that the field manager made, or null.
  virtual HRESULT SetFormFieldData(INFormFieldData* data) = 0;
  virtual HRESULT SetDataString(WStrView data) = 0;
  /// The field's own block, to be changed in place.
  virtual HRESULT GetLinkOptions(LinkOptions*& options) = 0;
};

struct INTxFieldManager : IUnknown {
  static constexpr GUID kIid = "{49FECAFF-9D8F-44DD-AFA2-16CBCC1235A6}"_guid;

  /// `name` is empty for a field of no known type.
  virtual HRESULT CreateField(FieldPositions positions, WStrView name, bool isLocked) = 0;
  virtual HRESULT GetFieldAt(Position start, ComPtr<INTxHostField>& field) = 0;
  virtual HRESULT CreateFormFieldData(FormFieldKind kind, ComPtr<INFormFieldData>& data) = 0;
};

/// The service that is asked for the field manager.
struct INTxFieldService : IUnknown {
  static constexpr GUID kIid = "{46BAB7A4-07CB-477A-8E54-7C114277F48B}"_guid;
};

}  // namespace inlet
