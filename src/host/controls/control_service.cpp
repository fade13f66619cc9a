/*
 * Makes content controls over text that already carries its brackets, so the special characters
 * must be in the story before CreateControl is called. A refused call adds no control.
 */
#include "host/controls/control_service.h"

#include "host/call_gate.h"
#include "host/document.h"
#include "platform/host/properties/run.h"

namespace inlet::host {

HRESULT ControlService::CreateControl(TextRange range, ComPtr<INTxHostSdt>& control) {
  ADMIT_CALL();
  Story* story = m_document.FindStory(range);
  if (!story || !IsBracketed(*story, range, SpecialChar::ControlStart, SpecialChar::ControlEnd)) {
    return RefuseCall("a content control lacks its brackets");
  }
  control = m_controls.emplace_back(MakeCom<ContentControl>(TrackedRange(*story, range), m_pool));
  return S_OK;
}

// The length test comes first, so the brackets are two different characters: a range at 5 with
// length 2 is checked at 5 and 6. The character code alone is not enough, as its run must also be
// marked special.
bool IsBracketed(const Story& story, TextRange range, SpecialChar opening, SpecialChar closing) {
  const auto isAt = [&](Position position, SpecialChar code) {
    return story.CharAt(position) == static_cast<char16_t>(code) &&
           story.BagAt(position).Get(run::kSpecial);
  };
  return range.length >= 2 && isAt(range.start, opening) && isAt(range.End() - 1, closing);
}

}  // namespace inlet::host
