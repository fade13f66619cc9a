// Receives the block items of a story part, one at a time and in the order of the document.
#pragma once

#include <memory>

#include "platform/os/hresult.h"

namespace inlet::wml {

struct SectPr;
struct WmlAltChunk;
struct WmlBackground;
struct WmlParagraph;
struct WmlTable;

/// Each item belongs to the callback from the call on. A failure ends the read with that result.
class WmlContentCallBack {
 public:
  virtual ~WmlContentCallBack() = default;

  virtual HRESULT AddParagraph(std::unique_ptr<WmlParagraph> paragraph) = 0;
  virtual HRESULT AddTable(std::unique_ptr<WmlTable> table) = 0;
  virtual HRESULT AddAltChunk(std::unique_ptr<WmlAltChunk> chunk) = 0;
  virtual HRESULT AddBackGround(const WmlBackground& /*background*/) { return S_OK; }

  /// The properties of the section that the end of a body closes.
  virtual HRESULT AddLastSectionPr(const SectPr& /*section*/) { return S_OK; }
};

}  // namespace inlet::wml
