/*
 * Gives macros a numbered list of installed templates, each of which can attach itself to a
 * document. Install makes the entries; GetCount and Item read them.
 */
#include "host/settings/template_library.h"

#include <utility>

#include "host/call_gate.h"
#include "platform/host/custom_xml.h"
#include "platform/host/document.h"

namespace inlet::host {
namespace {

class Template final : public ComObject<INTxAutoTemplate> {
 public:
  explicit Template(WStrView name) : m_name(name) {}

  HRESULT GetName(Bstr& name) override {
    ADMIT_CALL();
    name = m_name;
    return S_OK;
  }

  HRESULT Attach(INTxHostDocument& document) override {
    ADMIT_CALL();
    const auto references = GetService<INTxSchemaReferences>(document);
    // Attaching means adding the template's name to the document's schema references. A document
    // without that service gives E_NOINTERFACE.
    return references ? references->AddSchema(m_name.View(), {}) : E_NOINTERFACE;
  }

 private:
  Bstr m_name;
};

}  // namespace

HRESULT TemplateLibrary::GetCount(int32_t& count) {
  ADMIT_CALL();
  count = static_cast<int32_t>(m_templates.size());
  return S_OK;
}

HRESULT TemplateLibrary::Item(int32_t number, ComPtr<INTxAutoTemplate>& item) {
  ADMIT_CALL();
  // Numbers start at 1: with three templates, 3 gives index 2, while 0 and 4 are refused.
  // cmp_greater compares the signed number with the unsigned size without converting either.
  if (number < 1 || std::cmp_greater(number, m_templates.size())) {
    return RefuseCall("there is no such template");
  }
  item = m_templates[number - 1];
  return S_OK;
}

void TemplateLibrary::Install(WStrView name) { m_templates.emplace_back(MakeCom<Template>(name)); }

}  // namespace inlet::host
