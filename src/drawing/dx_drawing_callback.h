// The drawing callback of a word-processing document, which also knows the product's custom data.
#pragma once

#include <memory>

#include "drawing/drawing_callback.h"

namespace inlet {

class NDxDocument;
class NTxCustomDataReader;

class NDxDrawingCallBack final : public NOoxmlDrawingCallback {
 public:
  explicit NDxDrawingCallBack(NDxDocument& document);
  ~NDxDrawingCallBack() override;

  /// Extension data is trusted whoever wrote the document.
  HRESULT GetCustomExtObjInfo(const WStr& key, wml::CustomExtObjInfo& record) override;
  /// Only a document that the product wrote has them.
  HRESULT GetCustomShapeInfo(const WStr& spid, wml::CustomShapeInfo& record) override;

 private:
  NDxDocument& m_document;
  std::unique_ptr<NTxCustomDataReader> m_customData;  // read on first use
};

}  // namespace inlet
