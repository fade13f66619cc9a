// The import's side of the VML acceptor: it makes a host shape for each VML shape, finishes what
// the acceptor does not fill, and answers the acceptor's questions from the import's state.
#pragma once

#include <deque>

#include "drawing/import_state.h"
#include "platform/lum/vml/acceptor.h"

namespace inlet {

/// Where the shape that is being imported goes.
struct NTxVmlImportContext {
  INTxShapeLayout* anchor = nullptr;  // its place in the text; none when the host places it
  bool isInlineSpecial = false;
  ShapeLayer layer = ShapeLayer::Main;
};

class NTxDgVmlCallback final : public vml::INDgDomAdaptor {
 public:
  explicit NTxDgVmlCallback(NTxDrawingImportState& state) : m_state(state) {}

  /// Holds a context for as long as it lives.
  class ContextScope {
   public:
    ContextScope(NTxDgVmlCallback& callback, const NTxVmlImportContext& context)
        : m_callback(callback) {
      m_callback.m_contexts.push_back(context);
    }
    ~ContextScope() { m_callback.m_contexts.pop_back(); }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

   private:
    NTxDgVmlCallback& m_callback;
  };

  int32_t AcceptShape(const vml::NVmlShape& shape, AbstractShape* parent,
                      AbstractShape*& out) override;
  HRESULT RegisterShapeById(std::shared_ptr<const vml::NVmlShape> shape) override;
  HRESULT FindShapeByRef(WStrView reference, std::shared_ptr<const vml::NVmlShape>& shape) override;
  HRESULT GetMediaForRelationship(WStrView id, ComPtr<INTxHostMedia>& media) override;
  HRESULT FindMedia(WStrView target, ComPtr<INTxHostMedia>& media) override;
  HRESULT DecodeGfxData(const vml::NVmlShape& shape, AbstractShape& hostShape) override;
  HRESULT AppendPending(AbstractShape& shape) override;
  int32_t SubmitSortedIds(std::span<const uint32_t> ids) override;
  uint32_t GetFirstShapeForId(WStrView id) override;
  bool IsImportModeClass2() override;
  bool IsPlainOpen() override;
  HRESULT KeepString(WStrView text) override;

 private:
  const NTxVmlImportContext* Current() const {
    return m_contexts.empty() ? nullptr : &m_contexts.back();
  }
  HRESULT BuildHostShape(const vml::NVmlShape& shape, AbstractShape*& out, AbstractShape* parent);
  int32_t FinishCurrentShape(const vml::NVmlShape& shape, AbstractShape*& out);
  /// The product's own data of the shape's id.
  void AttachExtData(const vml::NVmlShape& shape, AbstractShape& built);
  /// The capture's target or the page background, which the acceptor may meet more than once.
  bool IsHostsOwnShape(INTxHostShape& shape);
  /// Anchor layout, text box and hyperlink of a built shape.
  void FinishShape(const vml::NVmlShape& shape, INTxHostShape& hostShape);

  NTxDrawingImportState& m_state;
  std::deque<NTxVmlImportContext> m_contexts;
};

}  // namespace inlet
