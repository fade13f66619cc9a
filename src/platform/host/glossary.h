// The host's building blocks. Their text lives in a document of its own, the glossary.
#pragma once

#include "platform/host/ranges.h"

namespace inlet {

struct INTxImportTarget;

struct NTxDocPartInfo {
  static constexpr int32_t kDefaultGallery = 1;

  WStr name;
  WStr style;
  WStr description;
  WStr guid;
  WStr category;
  int32_t gallery = kDefaultGallery;
  int32_t type = 0;
  uint32_t behaviors = 0;  // 1: in a paragraph of its own, 2: on a page of its own
};

struct INTxBuildingBlocks : IUnknown {
  static constexpr GUID kIid = "{44A73D7D-1049-487B-98B1-FF5A87BD7F74}"_guid;

  virtual HRESULT AddBuildingBlock(const NTxDocPartInfo& info, INTxHostRange& range) = 0;
};

struct INTxGlossaryService : IUnknown {
  static constexpr GUID kIid = "{B6994455-9365-41CA-9C56-7C9AD1E5B765}"_guid;

  /// A target that appends to the glossary, in the import mode of `parent`.
  virtual HRESULT CreateGlossaryTarget(INTxImportTarget& parent,
                                       ComPtr<INTxImportTarget>& target) = 0;
};

}  // namespace inlet
