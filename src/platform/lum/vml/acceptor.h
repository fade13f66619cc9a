// Walks VML shapes for an import: the import makes the host's shape for each through its
// adaptor, and the acceptor fills the drawing model of that shape from the VML.
#pragma once

#include <span>

#include "platform/lum/drawing/abstract_shape.h"
#include "platform/lum/drawing/media.h"
#include "platform/lum/vml/picture.h"

namespace inlet::vml {

/// What an acceptor asks of the import that it works for.
struct INDgDomAdaptor {
  using AbstractShape = drawing::AbstractShape;

  /// The result of `AcceptShape` that leaves the shape's children unwalked.
  static constexpr int32_t kSkipChildren = 1;

  virtual ~INDgDomAdaptor() = default;

  /// Makes, or finds, the host's shape for a VML shape; `out` stays null when there is none.
  virtual int32_t AcceptShape(const NVmlShape& shape, AbstractShape* parent,
                              AbstractShape*& out) = 0;
  /// Fails for a shape without an id.
  virtual HRESULT RegisterShapeById(std::shared_ptr<const NVmlShape> shape) = 0;
  virtual HRESULT FindShapeByRef(WStrView reference, std::shared_ptr<const NVmlShape>& shape) = 0;
  /// The one media of a relationship's target; a media of a link holds only its text.
  virtual HRESULT GetMediaForRelationship(WStrView id, ComPtr<INTxHostMedia>& media) = 0;
  virtual HRESULT FindMedia(WStrView target, ComPtr<INTxHostMedia>& media) = 0;
  virtual HRESULT DecodeGfxData(const NVmlShape& shape, AbstractShape& hostShape) = 0;
  /// Hands a shape to the end of the import.
  virtual HRESULT AppendPending(AbstractShape& shape) = 0;
  /// Orders the shapes of the current layer by these ids. Returns 1 for none.
  virtual int32_t SubmitSortedIds(std::span<const uint32_t> ids) = 0;
  /// The host id of the first shape made for a VML id, or 0.
  virtual uint32_t GetFirstShapeForId(WStrView id) = 0;
  virtual bool IsImportModeClass2() = 0;
  virtual bool IsPlainOpen() = 0;
  /// Keeps a text of the document until the import ends.
  virtual HRESULT KeepString(WStrView text) = 0;
};

/// What the shape defaults of a document set in the host.
struct INDrawingDataMgr : IUnknown {
  struct Defaults {
    std::optional<uint32_t> spidMax;
    drawing::Fill fill;
    drawing::Outline outline;
    std::optional<bool> shadow;
    std::optional<std::array<double, 4>> insets;  // left, top, right, bottom, in EMU
  };

  virtual HRESULT SetShapeDefaults(const Defaults& defaults) = 0;
};

class ILegacyDgCallback {
 public:
  virtual ~ILegacyDgCallback() = default;

  virtual void ImportShape(std::shared_ptr<NVmlShape> shape) = 0;
  virtual void ImportShapeType(std::shared_ptr<NVmlShape> shape) = 0;
  virtual void ImportShapeLayout(std::shared_ptr<NVmlShapeLayout> layout) = 0;
};

/// The acceptor of the shapes of the text. `media` makes the media of links.
std::unique_ptr<ILegacyDgCallback> CreateLegacyDgDomAcceptor(INMediaManage* media,
                                                             INDgDomAdaptor& adaptor);
/// The acceptor of o:shapedefaults, which makes no shape.
std::unique_ptr<ILegacyDgCallback> CreateLegacyDefSpDomAcceptor(INDrawingDataMgr* data,
                                                                INMediaManage* media,
                                                                INDgDomAdaptor& adaptor);

}  // namespace inlet::vml
