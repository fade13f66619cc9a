/*
 * Collects warning texts in a set and joins them into one message. A warning raised ten times
 * therefore shows once, and the texts appear in sorted order, not in the order they were added.
 */
#include "framework/warning_collector.h"

#include "platform/lum/translation.h"
#include "platform/os/enum_map.h"

namespace inlet {
namespace {

constexpr size_t kMaxWarnings = 51;
constexpr size_t kMaxMessageLength = 1023;

struct WarningText {
  const char* context;
  const char* key;
  const char* source;
};

constexpr const char* kErrorContext = "orv_orvcore_err";
constexpr const char* kPersistContext = "orv_orvcore_persist";

constexpr EnumMap<ImportWarning, WarningText> kTexts{
    {ImportWarning::ObjectInResizableTextBox,
     {kErrorContext, "_TxErr_ResizeOrRotateTextboxAddShapeWarning",
      "Cannot insert any object to the text box which can be resized or rotated."}},
    {ImportWarning::TableInVerticalTextBox,
     {kErrorContext, "_TxErr_PasteTableInVertTextboxWarning",
      "You are attempting to paste one or more tables into a vertical text box or frame. A text "
      "box or frame with vertical text direction cannot contain a table. Do you want to "
      "continue?"}},
    {ImportWarning::PastedDrawingsLost,
     {kPersistContext, "_TxDocument_DrawingWillLost",
      "Objects of the paste contents will be lost when pasting in text box, comment box, footnote "
      "and endnote."}},
    {ImportWarning::DrawingCannotBePlaced,
     {kPersistContext, "_TxDocument_PlaceDrawingWarning",
      "Graphic objects cannot be placed in a text box, label annotations, footnotes or "
      "endnotes."}}};

}  // namespace

void NTxWarningCollector::AddImportWarning(ImportWarning warning) {
  // A warning has no text but the one in kTexts, so a new enumerator needs an entry there.
  const WarningText text = Lookup(kTexts, warning).value();
  // The source text goes before the key here, the reverse of their order in WarningText.
  AddImportWarning(vey::nCachedTr(text.context, text.source, text.key));
}

void NTxWarningCollector::AddImportWarning(const WStr& text) {
  // At 51 texts further ones are dropped.
  if (m_texts.size() < kMaxWarnings) m_texts.insert(text);
}

void NTxWarningCollector::ShowImportWarnings() const {
  WStr message;
  for (const WStr& text : m_texts) {
    // Texts go in whole or not at all: after 1,000 characters one of 23 still fits, while one of
    // 24 ends the loop, even if a shorter one follows.
    if (message.size() + text.size() > kMaxMessageLength) break;
    message += text;
  }
  if (message.empty()) return;

  ComPtr<INTxHostApplication> application;
  ComPtr<INTxMessageService> messages;
  m_hostDocument.GetApplication(application);
  if (application) application->GetMessageService(messages);
  if (messages) messages->Show(Bstr(message), INTxMessageService::kExclamationIcon);
}

}  // namespace inlet
