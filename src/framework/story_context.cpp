#include "framework/story_context.h"

#include "framework/exception.h"
#include "framework/importer.h"
#include "platform/host/properties/paragraph.h"
#include "platform/host/properties/run.h"

namespace inlet {
namespace {

constexpr const char* kTextRefused = "the host refused text";

}  // namespace

NTxStoryContext::NTxStoryContext(NTxDocumentImporter& importer, StoryKind kind, Position position)
    : m_importer(importer),
      m_kind(kind),
      m_text(RequireService<INTxTextStory>(importer.GetHostDocument())),
      m_emptyRunBag(GetDefaultRunTemplate()) {
  Bind(position);
}

NTxStoryContext::~NTxStoryContext() = default;

TextRange NTxStoryContext::GetStoryRange() const {
  TextRange range;
  Require(m_importer.GetStoryList().GetStoryRange(m_kind, range), "the host lacks a story");
  return range;
}

void NTxStoryContext::SyncPositions() {
  const TextRange story = GetStoryRange();
  m_position = story.End() - m_tailLength;
  m_bindPosition += story.start - m_storyStart;
  m_storyStart = story.start;
}

void NTxStoryContext::InsertText(WStrView text, const lum::NPropertyBagRef& bag) {
  Require(m_text->InsertText(m_position, text, OrEmptyRunBag(bag)), kTextRefused);
  Advance(text.size());
}

void NTxStoryContext::InsertChar(char16_t character, const lum::NPropertyBagRef& bag) {
  InsertText({&character, 1}, bag);
}

void NTxStoryContext::InsertSpecialChar(SpecialChar code, const lum::NPropertyBagRef& bag) {
  Require(m_text->InsertSpecialChar(m_position, code, OrEmptyRunBag(bag)), kTextRefused);
  Advance(1);
}

void NTxStoryContext::InsertParagraphMark(const lum::NPropertyBagRef& runBag,
                                          const lum::NPropertyBagRef& paragraphBag) {
  const lum::NPropertyBagRef bag =
      paragraphBag ? paragraphBag : lum::NPropertyBagRef(GetDefaultParagraphTemplate());
  Require(m_text->InsertParagraphMark(m_position, OrEmptyRunBag(runBag), bag), kTextRefused);
  Advance(1);
}

void NTxStoryContext::Bind(Position position) {
  const TextRange story = GetStoryRange();
  m_position = m_bindPosition = position == kNoPosition ? story.End() : position;
  m_storyStart = story.start;
  m_tailLength = story.End() - m_position;
}

void NTxStoryContext::Advance(size_t count) {
  m_importer.ReportCharProgress(count);
  m_position += static_cast<int32_t>(count);
}

}  // namespace inlet
