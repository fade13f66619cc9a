// Makes and keeps the objects that shapes show, one for each shape, and is the site of controls.
#pragma once

#include "host/objects/ole_object.h"

namespace inlet::host {

class Document;

class ObjectService final : public ComObject<INTxHostObjectFactory, INTxHostControlSite> {
 public:
  explicit ObjectService(Document& document) : m_document(document) {}

  HRESULT GetShapeObject(INTxHostShape& shape, INTxHostControlSite* site,
                         ComPtr<IUnknown>& object) override;
  HRESULT GetObjectFactory(ComPtr<INTxHostObjectFactory>& factory) override;

  /// In the order in which they were made.
  const std::vector<ComPtr<OleObject>>& GetObjects() const { return m_objects; }

 private:
  Document& m_document;
  std::vector<ComPtr<OleObject>> m_objects;
};

}  // namespace inlet::host
