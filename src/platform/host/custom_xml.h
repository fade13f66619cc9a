// The host's custom XML: data stores, elements that mark up text, and the schemas of those.
#pragma once

#include "platform/host/content_controls.h"
#include "platform/host/ranges.h"
#include "platform/os/stream.h"

namespace inlet {

struct CustomXmlElementInfo {
  struct Attribute {
    WStr name;
    WStr value;
  };

  WStr name;
  WStr namespaceUri;
  WStr placeholder;
  std::vector<Attribute> attributes;
};

struct INTxCustomXmlNode : IUnknown {
  static constexpr GUID kIid = "{140C2D09-78EB-45C4-A0B7-580C7C7DDC8E}"_guid;

  virtual HRESULT GetName(WStr& namespaceUri, WStr& name) = 0;
  /// Takes the element and its two marks out of the document. The text between them stays.
  virtual HRESULT Remove() = 0;
};

struct INTxCustomXmlService : IUnknown {
  static constexpr GUID kIid = "{667F8235-FE3E-4F5C-A940-6477F56FC3B9}"_guid;

  /// Refuses a range that does not begin and end with an element's marks.
  virtual HRESULT CreateElement(INTxHostRange& range, CustomXmlElementInfo info,
                                ComPtr<INTxCustomXmlNode>& node) = 0;
  virtual HRESULT AddPart(WStrView itemId, Bytes content) = 0;
};

/// The schemas that are attached to the document.
struct INTxSchemaReferences : IUnknown {
  static constexpr GUID kIid = "{276C8E29-F56B-4097-9895-A518A77BC50D}"_guid;

  /// Without an element's name, the schema stands for every element of its namespace.
  virtual HRESULT AddSchema(WStrView namespaceUri, WStrView name) = 0;
  virtual bool IsKnown(WStrView namespaceUri, WStrView name) = 0;
};

}  // namespace inlet
