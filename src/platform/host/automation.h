// What an import asks of the host's automation model: shapes, variables, templates and options.
#pragma once

#include "platform/host/shape.h"
#include "platform/os/bstr.h"

namespace inlet {

class VARIANT;
struct INTxHostDocument;

/// The top-level shapes of a document.
struct INTxAutoShapes : IUnknown {
  virtual HRESULT GetCount(int32_t& count) = 0;
  /// Counts from 1.
  virtual HRESULT Item(int32_t number, ComPtr<INTxHostShape>& shape) = 0;
};

struct INTxAutoVariables : IUnknown {
  static constexpr GUID kIid = "{00020965-0000-4C71-8E25-6F3B90A4D718}"_guid;

  /// The value is a text. It replaces that of a variable of the same name.
  virtual HRESULT Add(const Bstr& name, const VARIANT& value) = 0;
};

struct INTxAutoDocument : IUnknown {
  static constexpr GUID kIid = "{0002096B-0000-4C71-8E25-6F3B90A4D718}"_guid;

  virtual HRESULT GetShapes(ComPtr<INTxAutoShapes>& shapes) = 0;
  virtual HRESULT GetVariables(ComPtr<INTxAutoVariables>& variables) = 0;
};

/// How the user wants an inserted picture wrapped.
enum class PictureWrap : int32_t { Inline, Square, Tight, Behind, InFront, Through, TopAndBottom };

struct INTxAutoOptions : IUnknown {
  virtual HRESULT GetPictureWrap(PictureWrap& wrap) = 0;
};

struct INTxAutoTemplate : IUnknown {
  virtual HRESULT GetName(Bstr& name) = 0;
  virtual HRESULT Attach(INTxHostDocument& document) = 0;
};

struct INTxAutoTemplates : IUnknown {
  virtual HRESULT GetCount(int32_t& count) = 0;
  /// Counts from 1.
  virtual HRESULT Item(int32_t number, ComPtr<INTxAutoTemplate>& item) = 0;
};

struct INTxAutoApplication : IUnknown {
  virtual HRESULT GetOptions(ComPtr<INTxAutoOptions>& options) = 0;
  virtual HRESULT GetTemplates(ComPtr<INTxAutoTemplates>& templates) = 0;
};

}  // namespace inlet
