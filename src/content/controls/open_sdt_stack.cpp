/*
 * Keeps the nested controls on a stack and takes each from start pending through started to
 * closed. Brackets gather in an NTxPendingParagraph and reach the document when that paragraph is
 * written, so several controls can open or close in one. Pop closes what is still open before it
 * hands the serial to the revision manager.
 */
#include "content/controls/open_sdt_stack.h"

#include <span>

#include "content/controls/brackets.h"
#include "content/controls/control_extent.h"
#include "content/revisions/sdt_revision_manager.h"
#include "framework/dx_document.h"
#include "framework/pending_paragraph.h"
#include "platform/lum/wml/controls/content_control.h"

namespace inlet {

void NTxOpenSdtStack::Push(const wml::WmlContentControl& control, ControlLevel level) {
  // Pop does not lower the count, so a serial is not used again: two siblings get 1 and 2.
  m_entries.push_back({&control, FindClosingItem(control.contents), &m_document.GetCurrentStory(),
                       level, ControlSerial{++m_pushCount}});
  if (level != ControlLevel::Rows || !StartsWithMergedRow(control.contents)) WritePendingStarts();
}

void NTxOpenSdtStack::Pop() {
  if (m_entries.back().state != State::Closed) {
    NTxPendingParagraph unmarked;
    Close(m_entries.back(), unmarked);
    m_document.WriteParagraph(unmarked);
  }
  m_document.GetSdtRevManager().MarkControl(m_entries.back().serial);
  m_entries.pop_back();
}

void NTxOpenSdtStack::WritePendingStarts() {
  const NTxStoryContext* story = m_entries.empty() ? nullptr : &m_document.GetCurrentStory();
  auto first = m_entries.end();
  // Stops at the first entry from the top that is not pending or is of another story. Of Started,
  // Pending, Pending the last two are written, outermost first.
  while (first != m_entries.begin() && first[-1].state == State::StartPending &&
         first[-1].story == story) {
    --first;
  }
  if (first == m_entries.end()) return;

  NTxPendingParagraph unmarked;
  for (Entry& entry : std::span(first, m_entries.end())) {
    BeginSdtRunList(m_document, *entry.control, unmarked);
    entry.state = State::Started;
  }
  m_document.WriteParagraph(unmarked);
}

void NTxOpenSdtStack::CloseSdtsAtParagraphEnd(const wml::WmlContentItem& source,
                                              NTxPendingParagraph& paragraph) {
  for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry) {
    // An outer control must not close before an inner one that ends elsewhere.
    if (entry->closingItem != &source) return;
    Close(*entry, paragraph);
  }
}

void NTxOpenSdtStack::CloseSdtsAtCellEnd(const wml::WmlContentItem& cell) {
  if (m_entries.empty() || m_entries.back().closingItem != &cell) return;
  NTxPendingParagraph unmarked;
  CloseSdtsAtParagraphEnd(cell, unmarked);
  m_document.WriteParagraph(unmarked);
}

void NTxOpenSdtStack::Close(Entry& entry, NTxPendingParagraph& paragraph) {
  // No cell may have released the start, as when all rows continue merges. The opening bracket
  // still has to come first.
  if (entry.state == State::StartPending) WritePendingStarts();
  EndSdtRunList(m_document, *entry.control, paragraph, entry.level, entry.serial);
  entry.state = State::Closed;
}

}  // namespace inlet
