// Answers where the document's stories lie.
#pragma once

#include "platform/host/stories.h"

namespace inlet::host {

class Document;

// One object serves both interfaces, so `GetStoryList` hands out the container itself. It keeps
// only a reference, so the document must outlive it.
class StoryContainer final : public ComObject<INTxStoryContainer, INTxStoryList> {
 public:
  explicit StoryContainer(Document& document) : m_document(document) {}

  HRESULT GetStoryList(ComPtr<INTxStoryList>& list) override;
  HRESULT GetSectionList(ComPtr<INTxSectionList>& list) override;

  HRESULT GetStoryRange(StoryKind kind, TextRange& range) override;
  HRESULT GetStoryKindAt(Position position, StoryKind& kind) override;

 private:
  Document& m_document;
};

}  // namespace inlet::host
