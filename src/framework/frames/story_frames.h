// The frames of a story that no table of the document opens: those that an insert starts in, and
// that of a framed paragraph.
#pragma once

#include "values/property_bag.h"

namespace inlet {

class NTxDocumentImporter;
class NTxParaFrameStack;
class NTxStoryContext;

/// Puts the current story into the tables and the frame of the place where the import begins.
/// Returns the nesting word of that place; 0 when the host hands over a frame of its own.
uint32_t AdoptInsertionPointState(NTxDocumentImporter& importer);

/// What the host hands back to a nested import, so that its paragraphs land in the story's current
/// cell or frame. Null outside both.
ComPtr<IUnknown> MakeCellContext(NTxStoryContext& story);

/// Keeps the current story in a paragraph's frame, if it has one and the story takes frames.
class [[nodiscard]] ParagraphFrameScope {
 public:
  ParagraphFrameScope(NTxDocumentImporter& importer, const lum::NPropertyBagRef& paragraphBag);
  ParagraphFrameScope(const ParagraphFrameScope&) = delete;
  ParagraphFrameScope& operator=(const ParagraphFrameScope&) = delete;
  ~ParagraphFrameScope();

 private:
  NTxParaFrameStack* m_frames = nullptr;
};

}  // namespace inlet
