// The host's side of a drawing shape, and the records that the host keeps with it.
#pragma once

#include "platform/os/text.h"
#include "platform/os/unknown.h"
#include "values/property.h"

namespace inlet {

namespace drawing {
class AbstractShape;
}

struct INTxHostAnchor;
struct INTxHostShape;

/// In twips.
struct ShapeRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  bool operator==(const ShapeRect&) const = default;
};

/// Links a shape to its place in the text, and says whether it is a horizontal rule. Neither link
/// holds a reference.
struct INTxHostRuleInfo : IUnknown {
  virtual HRESULT BindShape(INTxHostShape& shape) = 0;
  virtual HRESULT SetAnchor(INTxHostAnchor& anchor) = 0;
  virtual INTxHostAnchor* GetAnchor() = 0;

  virtual HRESULT SetHorizontal(bool horizontal) = 0;
  virtual HRESULT SetStandard(bool standard) = 0;
  virtual HRESULT SetNoShade(bool noShade) = 0;
  /// The product's own values 3 to 5 of a shape, passed as they were read.
  virtual HRESULT SetCustomValue(int32_t index, int32_t value) = 0;
};

/// The size that a shape had when it was imported.
struct INTxHostSizeInfo : IUnknown {
  /// In twips.
  virtual HRESULT SetSize(int32_t width, int32_t height) = 0;
};

/// The shape ids that the document uses.
struct INTxHostIdTable : IUnknown {
  static constexpr GUID kIid = "{0EAC08E7-8D0B-4271-B962-74FDC7BE0637}"_guid;

  /// Whether no shape has the id yet.
  virtual bool IsUsable(uint32_t id) = 0;
  /// Takes the id when it is usable; else gives a new one.
  virtual uint32_t Reserve(uint32_t id) = 0;
  virtual uint32_t MakeShapeId(uint32_t id) = 0;
};

struct INTxHostIdAllocator : IUnknown {
  /// An id that no shape of the document has had, nor been given to keep.
  virtual uint32_t NewId() = 0;
  virtual INTxHostIdTable& GetIdTable() = 0;
};

/// The second interface of every `drawing::AbstractShape`: `Query<INTxHostShape>(&shape)`.
struct INTxHostShape : IUnknown {
  static constexpr GUID kIid = "{7C4F29ED-51C8-EFFA-70E2-3A08F90297B8}"_guid;

  virtual drawing::AbstractShape& GetDrawingShape() = 0;
  /// The group into which the children of a group or canvas go; null for any other shape.
  virtual drawing::AbstractShape* GetInnerGroup() = 0;
  virtual INTxHostIdAllocator* GetIdAllocator() = 0;

  virtual HRESULT SetName(WStrView name) = 0;
  /// The bounds of a shape that is pasted into another.
  virtual HRESULT SetRectValue(const ShapeRect& bounds) = 0;
  virtual HRESULT GetRectValue(ShapeRect& bounds) = 0;

  virtual HRESULT SetRuleInfo(INTxHostRuleInfo& info) = 0;
  virtual INTxHostRuleInfo* GetRuleInfo() = 0;
  virtual HRESULT SetSizeInfo(INTxHostSizeInfo& info) = 0;
  /// Of the background shape: the entry of the shape order (`INTxHostShapeOrder`) that it
  /// stands in.
  virtual HRESULT SetShapeOrderEntry(int32_t entry) = 0;

  /// The host's own properties of the shape (properties/host_shape.h); 0 when unset.
  virtual uint32_t GetProperty(PropertyId id) = 0;
  virtual HRESULT SetProperty(PropertyId id, uint32_t value) = 0;
  virtual HRESULT SetStringProperty(PropertyId id, WStrView text) = 0;
};

}  // namespace inlet
