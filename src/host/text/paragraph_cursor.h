// The cursor with which the plug-in reads back the host's text.
#pragma once

#include "host/text/story.h"
#include "platform/os/recycled.h"

namespace inlet::host {

// Reads straight from the story and holds no copy of its text, so the story must outlive the
// cursor.
class ParagraphCursor final : public ComObject<INTxParagraphCursor>, public Recycled {
 public:
  ParagraphCursor(const Story& story, TextRange range)
      : m_story(story), m_range(range), m_position(range.start) {}

  HRESULT Seek(Position position) override;
  HRESULT NextParagraph() override;
  HRESULT PreviousParagraph() override;
  HRESULT GetRange(TextRange& range) override;
  HRESULT GetParagraphBag(lum::NPropertyBagRef& bag) override;
  HRESULT GetCharProperties(lum::NPropertyBagRef& bag) override;
  HRESULT ReadText(int32_t count, WStr& text) override;

 private:
  // An empty range stands for the whole story, whose extent is asked for anew each time. Any other
  // range keeps the offsets it was given.
  TextRange Bounds() const { return m_range.length > 0 ? m_range : m_story.GetRange(); }

  const Story& m_story;
  TextRange m_range;
  Position m_position;
};

}  // namespace inlet::host
