// Gathers what the user should hear about but what does not stop the import, and shows it in one
// message at the end.
#pragma once

#include <set>

#include "platform/host/document.h"

namespace inlet {

enum class ImportWarning {
  ObjectInResizableTextBox,
  TableInVerticalTextBox,
  PastedDrawingsLost,
  DrawingCannotBePlaced,
};

class NTxWarningCollector {
 public:
  explicit NTxWarningCollector(INTxHostDocument& hostDocument) : m_hostDocument(hostDocument) {}

  /// Adds the warning's text in the user's language.
  void AddImportWarning(ImportWarning warning);
  void AddImportWarning(const WStr& text);
  void ShowImportWarnings() const;

 private:
  INTxHostDocument& m_hostDocument;
  std::set<WStr> m_texts;
};

}  // namespace inlet
