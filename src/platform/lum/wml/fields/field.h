// The three ways in which a file writes a field: by its characters, whole, or as a hyperlink.
#pragma once

#include "platform/lum/wml/content_reader.h"
#include "platform/lum/wml/fields/form_field.h"

namespace inlet::wml {

enum class FieldCharType : uint8_t { Begin, Separate, End };

struct FieldChar : RunContentItem {
  FieldChar() : RunContentItem(RunContentKind::FieldChar) {}

  std::optional<FieldCharType> type;
  bool isLocked = false;
  std::unique_ptr<FormFieldData> formData;
  WStr data;  // w:fldData, in Base64
};

struct SimpleField : WmlContentItem {
  SimpleField() : WmlContentItem(ContentKind::SimpleField) {}

  std::optional<WStr> instruction;
  bool isLocked = false;
  WmlContents contents;
};

/// An absent text is empty.
struct Hyperlink : WmlContentItem {
  Hyperlink() : WmlContentItem(ContentKind::Hyperlink) {}

  std::optional<WStr> relationshipId;
  WStr anchor;
  WStr targetFrame;
  WStr tooltip;
  WStr documentLocation;
  bool addsToHistory = false;
  WmlContents contents;
};

std::unique_ptr<FieldChar> ReadFieldChar(const xml::Element& element);
std::unique_ptr<SimpleField> ReadSimpleField(const xml::Element& element, const lum::Part& part);
std::unique_ptr<Hyperlink> ReadHyperlink(const xml::Element& element, const lum::Part& part);

}  // namespace inlet::wml
