// Resolves the relationship ids in a drawing, against the part that is being read.
#pragma once

#include "platform/lum/drawing/media.h"
#include "platform/lum/package/part.h"
#include "platform/lum/wml/custom_xml/custom_data.h"

namespace inlet {

class NOoxmlDocumentBase;
struct ControlEntry;
struct OleObjectRecord;

namespace dml {
struct DmlShape;
struct GraphicData;
}  // namespace dml

namespace drawing {
class AbstractShape;
namespace ink {
class Ink;
}
}  // namespace drawing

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
  /// Gives a link its text, or an embedded object its part's name, types and storage. Fails for
  /// an embedded object whose part is not in the package.
  virtual HRESULT ReadOleLink(OleObjectRecord& record) = 0;
  /// Reads what the control's part says into its record. Fails when there is no such part.
  virtual HRESULT ReadActiveXControl(ControlEntry& entry) = 0;
  /// Tells one reading of the current part from every other, also from other readings of it.
  virtual uint32_t GetPartReading() = 0;
  /// Fills in the extension data that the product keeps for the shape of that name or id. Fails
  /// when there is none.
  virtual HRESULT GetCustomExtObjInfo(const WStr& key, wml::CustomExtObjInfo& record) = 0;
  /// The product's own values of the VML shape of that spid. Fails when there are none.
  virtual HRESULT GetCustomShapeInfo(const WStr& spid, wml::CustomShapeInfo& record) = 0;

  // The content of a frame or a content part that lives in parts of its own. Each reads against
  // the current part.

  /// Gives the shape the diagram. Fails only when the graphic names none of its parts.
  virtual HRESULT ReadSmartArt(const dml::GraphicData& graphic, drawing::AbstractShape& shape) = 0;
  /// Gives the shape the ink, or in capture mode restyles it with the ink's brush. Fails only for
  /// a content part without an id.
  virtual HRESULT ReadInk(const dml::DmlShape& contentPart, drawing::AbstractShape& shape) = 0;
  /// S_OK when the shape got a chart, S_FALSE when it was left without one.
  virtual HRESULT ReadChart(const dml::GraphicData& graphic, drawing::AbstractShape& shape) = 0;

 protected:
  ~INTxDrawingCallBack() = default;
};

class NOoxmlDrawingCallback : public INTxDrawingCallBack {
 public:
  explicit NOoxmlDrawingCallback(NOoxmlDocumentBase& document) : m_document(document) {}
  virtual ~NOoxmlDrawingCallback() = default;

  HRESULT GetExternalTarget(WStrView id, INTxHostMedia& receiver) override;
  std::string GetPartUrl(WStrView id) override;
  RelationshipTarget ResolveRelationship(WStrView id) override;
  HRESULT ReadOleLink(OleObjectRecord& record) override;     // drawing/ole/
  HRESULT ReadActiveXControl(ControlEntry& entry) override;  // drawing/ole/
  HRESULT ReadSmartArt(const dml::GraphicData& graphic, drawing::AbstractShape& shape) override;
  HRESULT ReadInk(const dml::DmlShape& contentPart, drawing::AbstractShape& shape) override;
  HRESULT ReadChart(const dml::GraphicData& graphic, drawing::AbstractShape& shape) override;
  uint32_t GetPartReading() override;
  /// A package without the product's custom-data part has no extension data.
  HRESULT GetCustomExtObjInfo(const WStr& /*key*/, wml::CustomExtObjInfo& /*record*/) override {
    return E_FAIL;
  }
  HRESULT GetCustomShapeInfo(const WStr& /*spid*/, wml::CustomShapeInfo& /*record*/) override {
    return E_FAIL;
  }

 private:
  NOoxmlDocumentBase& m_document;
};

}  // namespace inlet
