// The importer of a graphics clipboard package: the children of its drawing's group are pasted one
// by one at the insertion point.
#pragma once

#include <memory>

#include "drawing/packages/gvml_drawing_callback.h"
#include "framework/ooxml_document.h"
#include "platform/lum/packages/drawing_document.h"

namespace inlet {

class NGvmlDocument final : public NOoxmlDocumentBase {
 public:
  explicit NGvmlDocument(INTxImportTarget& target);
  ~NGvmlDocument() override;

  /// `source` is a stream. Only a stream that holds no package fails.
  HRESULT Import(const NTxImportSource& source, FormatId format) override;
  INTxDrawingCallBack& GetDrawingCallback() override { return m_gvmlCallback; }

  /// Null until the package is open.
  const lum::DrawingDocument* GetPackage() const { return m_package.get(); }

 private:
  void BeginGvmlImport();
  void ReadGvmlDrawing();
  void EndGvmlImport();

  std::unique_ptr<lum::DrawingDocument> m_package;
  NGvmlDrawingCallback m_gvmlCallback{*this};
};

}  // namespace inlet
