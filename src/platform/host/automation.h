// What an import asks of the host's automation model: its shapes and the user's options.
#pragma once

#include "platform/host/shape.h"

namespace inlet {

/// The top-level shapes of a document.
struct INTxAutoShapes : IUnknown {
  virtual HRESULT GetCount(int32_t& count) = 0;
  /// Counts from 1.
  virtual HRESULT Item(int32_t number, ComPtr<INTxHostShape>& shape) = 0;
};

struct INTxAutoDocument : IUnknown {
  static constexpr GUID kIid = "{0002096B-0000-4C71-8E25-6F3B90A4D718}"_guid;

  virtual HRESULT GetShapes(ComPtr<INTxAutoShapes>& shapes) = 0;
};

/// How the user wants an inserted picture wrapped.
enum class PictureWrap : int32_t { Inline, Square, Tight, Behind, InFront, Through, TopAndBottom };

struct INTxAutoOptions : IUnknown {
  virtual HRESULT GetPictureWrap(PictureWrap& wrap) = 0;
};

struct INTxAutoApplication : IUnknown {
  virtual HRESULT GetOptions(ComPtr<INTxAutoOptions>& options) = 0;
};

}  // namespace inlet
