// The settings that the host keeps for a form field, one interface for each kind of field.
#pragma once

#include "platform/os/text.h"
#include "platform/os/unknown.h"

namespace inlet {

enum class FormFieldKind { Text = 0, CheckBox = 1, DropDown = 2 };

/// What all kinds share. The getter of a text fails when the text was never set.
struct INFormFieldData : IUnknown {
  /// The kind that is made for a field of which only the shared settings are known.
  static constexpr FormFieldKind kKind = FormFieldKind::Text;

  virtual HRESULT SetLabel(int32_t label) = 0;
  virtual HRESULT GetLabel(int32_t& label) = 0;
  virtual HRESULT SetTabIndex(int32_t index) = 0;
  virtual HRESULT GetTabIndex(int32_t& index) = 0;
  virtual HRESULT SetEntryMacro(WStrView macro) = 0;
  virtual HRESULT GetEntryMacro(WStr& macro) = 0;
  virtual HRESULT SetExitMacro(WStrView macro) = 0;
  virtual HRESULT GetExitMacro(WStr& macro) = 0;
  virtual HRESULT SetHelpTextType(bool isAutoText) = 0;
  virtual HRESULT GetHelpTextType(bool& isAutoText) = 0;
  virtual HRESULT SetHelpText(WStrView text) = 0;
  virtual HRESULT GetHelpText(WStr& text) = 0;
  virtual HRESULT SetStatusTextType(bool isAutoText) = 0;
  virtual HRESULT GetStatusTextType(bool& isAutoText) = 0;
  virtual HRESULT SetStatusText(WStrView text) = 0;
  virtual HRESULT GetStatusText(WStr& text) = 0;
  virtual HRESULT SetName(WStrView name) = 0;
  virtual HRESULT GetName(WStr& name) = 0;
};

/// A field whose type is never set takes any text.
enum class TextFormFieldType {
  Calculated = 0,
  CurrentDate = 1,
  CurrentTime = 2,
  Number = 3,
  Date = 4
};

struct INTextFormFieldData : INFormFieldData {
  static constexpr GUID kIid = "{5C0E7D41-93A6-4B1F-8D27-6A41F0B3C901}"_guid;

  virtual HRESULT SetType(TextFormFieldType type) = 0;
  virtual HRESULT SetDefaultText(WStrView text) = 0;
  virtual HRESULT SetFormat(WStrView format) = 0;
  virtual HRESULT SetMaximumLength(int32_t length) = 0;
  virtual HRESULT SetExtensionString(WStrView text) = 0;
};

struct INCheckBoxFieldData : INFormFieldData {
  static constexpr GUID kIid = "{5C0E7D41-93A6-4B1F-8D27-6A41F0B3C902}"_guid;
  static constexpr FormFieldKind kKind = FormFieldKind::CheckBox;

  /// The box is as large as the text around it.
  static constexpr uint32_t kAutoSize = 0;
  /// The other bits of the size are points.
  static constexpr uint32_t kExactSize = 0x80000000;

  virtual HRESULT SetSize(uint32_t size) = 0;
  virtual HRESULT SetChecked(bool isChecked) = 0;
  virtual HRESULT SetDefault(bool isChecked) = 0;
};

struct INDropDownFieldData : INFormFieldData {
  static constexpr GUID kIid = "{5C0E7D41-93A6-4B1F-8D27-6A41F0B3C903}"_guid;
  static constexpr FormFieldKind kKind = FormFieldKind::DropDown;

  virtual HRESULT AppendEntry(WStrView entry) = 0;
  virtual HRESULT SetResultEntry(int32_t index) = 0;
  virtual HRESULT SetDefaultEntry(int32_t index) = 0;
};

}  // namespace inlet
