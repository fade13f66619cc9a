#include "framework/story_end.h"

#include "framework/story_context.h"
#include "platform/host/properties/paragraph.h"

namespace inlet {
namespace {

/// When the host cannot tell how the text ends, nothing is added.
bool NeedsClosingMark(INTxTextStory& textStory, TextRange text) {
  if (text.length == 0) return true;

  const Position last = text.End() - 1;
  ComPtr<INTxParagraphCursor> cursor;
  WStr character;
  textStory.OpenRange({last, 1}, cursor);
  if (!cursor || Failed(cursor->ReadText(1, character))) return false;
  if (character != WStrView(&kParagraphMark, 1)) return true;

  // A carriage return has the mark's code but ends no paragraph, so it has no paragraph bag.
  lum::NPropertyBagRef bag;
  if (Failed(cursor->GetParagraphBag(bag))) return false;
  return !bag || bag.Get(paragraph::kEndKind) == paragraph::EndKind::Row;
}

}  // namespace

void EnsureClosingMark(NTxStoryContext& story, TextRange text) {
  // The mark that the story has just written need not be read back from the host.
  const bool endsInOwnMark =
      text.length > 0 && text.End() == story.GetAbsolutePosition() && story.EndsInOwnParagraph();
  if (!endsInOwnMark && NeedsClosingMark(story.GetTextStory(), text)) story.InsertMarkInFrame();
}

}  // namespace inlet
