// The document as macros see it. It owns the variables.
#pragma once

#include "host/settings/named_list.h"
#include "platform/host/automation.h"
#include "platform/os/com_object.h"

namespace inlet::host {

class Document;

// One object stands for both the document and its variables, so Add changes the same list that
// GetVariableList shows.
class AutoDocument final : public ComObject<INTxAutoDocument, INTxAutoVariables> {
 public:
  // Keeps only the reference, which must stay valid for as long as GetShapes can be called.
  explicit AutoDocument(Document& document) : m_document(document) {}

  HRESULT GetShapes(ComPtr<INTxAutoShapes>& shapes) override;
  HRESULT GetVariables(ComPtr<INTxAutoVariables>& variables) override;

  HRESULT Add(const Bstr& name, const VARIANT& value) override;

  const NamedList<WStr>& GetVariableList() const { return m_variables; }

 private:
  Document& m_document;
  // Adding a name again replaces its text but keeps its place: a, b, a leaves a before b.
  NamedList<WStr> m_variables;
};

}  // namespace inlet::host
