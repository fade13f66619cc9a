// Where the host's stories lie, and how other documents are inserted into them.
#pragma once

#include "platform/host/text.h"

namespace inlet {

struct INTxHostShape;
struct INTxSectionList;
struct IStream;

struct INTxStoryList : IUnknown {
  virtual HRESULT GetStoryRange(StoryKind kind, TextRange& range) = 0;
  /// A story's end counts as a position of that story.
  virtual HRESULT GetStoryKindAt(Position position, StoryKind& kind) = 0;
};

struct INTxStoryContainer : IUnknown {
  static constexpr GUID kIid = "{3A32CFB7-C725-4870-82DC-898CF3E57C44}"_guid;

  virtual HRESULT GetStoryList(ComPtr<INTxStoryList>& list) = 0;
  virtual HRESULT GetSectionList(ComPtr<INTxSectionList>& list) = 0;
};

struct INTxInsertionService : IUnknown {
  static constexpr GUID kIid = "{12EFEBDA-BED0-405D-A60F-B26F167A1748}"_guid;

  /// Whether the host wants to hear of this inserted shape when the import ends.
  virtual bool IsSpecialShape(INTxHostShape& shape) = 0;
  /// Inserts the document that the stream holds, in whatever format the host can import.
  /// `cellContext`, which may be null, is the plug-in's own description of the place.
  virtual HRESULT InsertContentStream(Position position, IStream& content,
                                      IUnknown* cellContext) = 0;
  /// The context of the innermost insertion that is under way.
  virtual HRESULT GetCellContext(ComPtr<IUnknown>& cellContext) = 0;
};

}  // namespace inlet
