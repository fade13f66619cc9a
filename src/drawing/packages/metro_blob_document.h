// The importer of the package that a legacy drawing object keeps. When the package still describes
// the shape as the host has it, and for a group each child's own package its child, the package's
// drawing refills the shape; a shape edited since then keeps what it has.
#pragma once

#include <memory>

#include "framework/ooxml_document.h"
#include "platform/lum/drawing/abstract_shape.h"
#include "platform/lum/packages/metro_blob_document.h"

namespace inlet {

class NDxMetroBlobDocument final : public NOoxmlDocumentBase {
 public:
  explicit NDxMetroBlobDocument(INTxImportTarget& target);
  ~NDxMetroBlobDocument() override;

  /// `source` is a stream. The drawing import's own failure comes back as it is.
  HRESULT Import(const NTxImportSource& source, FormatId format) override;

 private:
  HRESULT ImportE2oDrawing(const lum::DownRevRecord& record);

  std::unique_ptr<lum::MetroBlobDocument> m_package;
  INTxHostShape* m_shape;  // the host's, which the target names
};

/// Whether a package's record, and those of the packages that the children keep, match the shape.
bool MatchesDownRevShape(const lum::DownRevRecord& record, drawing::AbstractShape& shape);

}  // namespace inlet
