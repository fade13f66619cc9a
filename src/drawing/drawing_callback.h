// Resolves the relationship ids in a drawing, against the part that is being read.
#pragma once

#include "platform/lum/drawing/media.h"
#include "platform/lum/package/part.h"

namespace inlet {

class NOoxmlDocumentBase;

/// A part of the package, or the address of something outside it, or neither.
struct RelationshipTarget {
  std::optional<lum::Part> part;
  WStr url;  // as written
};

struct INTxDrawingCallBack {
  /// Fails, and leaves the receiver alone, unless the relationship is external.
  virtual HRESULT GetExternalTarget(WStrView id, INTxHostMedia& receiver) = 0;
  /// A key that is equal for all relationships with one target. Empty for an unknown id.
  virtual std::string GetPartUrl(WStrView id) = 0;
  virtual RelationshipTarget ResolveRelationship(WStrView id) = 0;

 protected:
  ~INTxDrawingCallBack() = default;
};

class NOoxmlDrawingCallback final : public INTxDrawingCallBack {
 public:
  explicit NOoxmlDrawingCallback(const NOoxmlDocumentBase& document) : m_document(document) {}

  HRESULT GetExternalTarget(WStrView id, INTxHostMedia& receiver) override;
  std::string GetPartUrl(WStrView id) override;
  RelationshipTarget ResolveRelationship(WStrView id) override;

 private:
  const NOoxmlDocumentBase& m_document;
};

}  // namespace inlet
