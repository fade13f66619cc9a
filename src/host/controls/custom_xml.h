// The custom XML of a document: its data stores, the elements in its text, and their schemas.
#pragma once

#include <set>

#include "host/text/range.h"
#include "platform/host/custom_xml.h"

namespace inlet::host {

class Document;

class CustomXmlElement final : public ComObject<INTxCustomXmlNode> {
 public:
  CustomXmlElement(Document& document, ComPtr<Range> range, CustomXmlElementInfo info)
      : m_document(document), m_range(std::move(range)), m_info(std::move(info)) {}

  HRESULT GetName(WStr& namespaceUri, WStr& name) override;
  HRESULT Remove() override;

  /// Null once the element has been removed.
  const Range* GetRange() const { return m_range.Get(); }
  const CustomXmlElementInfo& GetInfo() const { return m_info; }

 private:
  Document& m_document;
  ComPtr<Range> m_range;
  CustomXmlElementInfo m_info;
};

class CustomXmlService final : public ComObject<INTxCustomXmlService, INTxSchemaReferences> {
 public:
  struct Part {
    WStr itemId;
    Bytes content;
  };

  /// A namespace, and the name of one of its elements or none.
  using Schema = std::pair<WStr, WStr>;

  explicit CustomXmlService(Document& document) : m_document(document) {}

  HRESULT CreateElement(INTxHostRange& range, CustomXmlElementInfo info,
                        ComPtr<INTxCustomXmlNode>& node) override;
  HRESULT AddPart(WStrView itemId, Bytes content) override;
  HRESULT AddSchema(WStrView namespaceUri, WStrView name) override;
  bool IsKnown(WStrView namespaceUri, WStrView name) override;

  const std::vector<ComPtr<CustomXmlElement>>& GetElements() const { return m_elements; }
  const std::vector<Part>& GetParts() const { return m_parts; }
  const std::set<Schema>& GetSchemas() const { return m_schemas; }

 private:
  Document& m_document;
  std::vector<ComPtr<CustomXmlElement>> m_elements;
  std::vector<Part> m_parts;
  std::set<Schema> m_schemas;
};

}  // namespace inlet::host
