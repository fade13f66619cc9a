// Writes the marks of custom XML elements and makes the host's element between each pair.
#pragma once

#include <vector>

#include "content/controls/control_records.h"
#include "platform/host/custom_xml.h"

namespace inlet {

class NTxDocumentImporter;
class NTxStoryContext;

class NTxCustomXmlMarkup {
 public:
  explicit NTxCustomXmlMarkup(NTxDocumentImporter& importer);

  void BeginElement(NTxStoryContext& story, const lum::NPropertyBagRef& bag);
  void EndElement(NTxStoryContext& story, const NTxCustomXmlElementRecord& record,
                  const lum::NPropertyBagRef& bag);

  /// After a paste, removes the elements whose schema the document does not have.
  void Finish();

 private:
  void CreateElement(const wml::CustomXmlPr& element, TextRange range);

  NTxDocumentImporter& m_importer;
  ComPtr<INTxCustomXmlService> m_service;
  ComPtr<INTxSchemaReferences> m_schemas;
  std::vector<Position> m_openElements;
  std::vector<ComPtr<INTxCustomXmlNode>> m_pastedElements;
};

}  // namespace inlet
