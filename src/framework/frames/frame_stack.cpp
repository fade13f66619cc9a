/*
 * Keeps one entry for each table and frame around the text that is being written. Each entry
 * repeats what the ones below it say, so the top alone tells a paragraph its nesting and its
 * frame. PushTable and PushFrame build the new entry from the top, and CompleteParagraphBag stamps
 * the top on a paragraph's bag just before its mark is written.
 */
#include "framework/frames/frame_stack.h"

#include "formatting/tables/table_position.h"
#include "framework/host_paragraph.h"

namespace inlet {
namespace {

using lum::NPropertyBagRef;

/// Null when the paragraph has neither a frame nor a drop cap.
NPropertyBagRef ExtractFrame(const NPropertyBagRef& paragraphBag) {
  if (!HasOwnFrame(paragraphBag)) return {};
  NPropertyBagRef bag(GetDefaultParagraphTemplate());
  if (NFrameAtom* frame = paragraphBag.Get(paragraph::kFrame)) bag.Set(paragraph::kFrame, frame);
  if (const auto* dropCap = paragraphBag.Get(paragraph::kDropCap)) {
    bag.Set(paragraph::kDropCap, *dropCap);
  }
  return bag;
}

// The look before a tracked change lives in the parent bag, which is fetched, changed and set
// back. Without a parent bag there is no such look to fill.
void ApplyFrame(const NTxFrameAtoms& atoms, NPropertyBagRef& bag) {
  CopyPropertiesExceptParent(atoms.present, bag);
  if (!atoms.former) return;
  if (NPropertyBagRef former = bag.GetParentBag()) {
    CopyPropertiesExceptParent(atoms.former, former);
    bag.SetParentBag(former);
  }
}

bool IsMarkedOrdinary(const NPropertyBagRef& bag) {
  return bag.Find(paragraph::kEndKind) == paragraph::EndKind::Ordinary;
}

}  // namespace

bool HasOwnFrame(const NPropertyBagRef& paragraphBag) {
  return paragraphBag.Get(paragraph::kFrame) || paragraphBag.Get(paragraph::kDropCap);
}

void RemoveOwnFrame(NPropertyBagRef& paragraphBag) {
  // Also a null value is removed. Most paragraphs, and their former looks, hold neither.
  const auto holds = [](const NPropertyBagRef& bag) {
    return bag.Has(paragraph::kFrame) || bag.Has(paragraph::kDropCap);
  };
  if (!holds(paragraphBag) && !holds(paragraphBag.GetParentBag())) return;
  paragraphBag.RemoveWithParent(paragraph::kFrame);
  paragraphBag.RemoveWithParent(paragraph::kDropCap);
}

void NTxParaFrameStack::PushTable(const NPropertyBagRef& tableBag) {
  NTxParaFrame frame;
  if (const NTxParaFrame* top = Top()) {
    frame = {top->nesting, top->isInFloatingTable, {}, top->atoms};
  }
  // The depth is the low part of the word, so adding 1 goes one table deeper and keeps the frame
  // flag: from 0 the word becomes `kInTable` with depth 1, and a table inside that one gets depth
  // 2.
  frame.nesting = (frame.nesting | paragraph::kInTable) + 1;
  // Only the outermost table is asked whether it floats; deeper ones carry its answer on.
  if (frame.GetDepth() == 1) frame.isInFloatingTable = IsFloatingTable(tableBag);
  frame.rowLayout.emplace(tableBag, frame.nesting);
  Push(std::move(frame));
}

bool NTxParaFrameStack::PushFrame(const NPropertyBagRef& paragraphBag) {
  if (!HasOwnFrame(paragraphBag)) return false;
  NTxParaFrame frame{
      .nesting = paragraph::kInFrame,
      .atoms = {ExtractFrame(paragraphBag), ExtractFrame(paragraphBag.GetParentBag())}};
  if (const NTxParaFrame* top = Top()) {
    frame.nesting |= top->nesting;
    frame.isInFloatingTable = top->isInFloatingTable;
    // The frame gets a layout with the same table bag but no row. The open row stays in the entry
    // below.
    if (top->rowLayout) frame.rowLayout.emplace(top->rowLayout->GetTableBag(), frame.nesting);
  }
  Push(std::move(frame));
  return true;
}

// Flags add up: a frame inside a table carries both, and so does a table inside a frame. Pops must
// therefore come in the reverse order of the pushes.
void NTxParaFrameStack::PopTable() {
  if (IsInTable()) m_frames.pop_back();
}

void NTxParaFrameStack::PopFrame() {
  if (Top() && Top()->IsInFrame()) m_frames.pop_back();
}

void NTxParaFrameStack::CompleteParagraphBag(NPropertyBagRef& bag, INTxTextStory& text,
                                             Position position) {
  const NTxParaFrame* top = Top();
  if (!top) return;
  m_nestings.SetWithParent(bag, paragraph::kNesting, top->nesting);
  if (top->isInFloatingTable) {
    bag.SetNull(paragraph::kDropCap);
    bag.SetNull(paragraph::kFrame);
    return;
  }
  if (!top->IsInFrame()) return;
  // The mark becomes Framed only when the bag and the host's paragraph at `position` are both
  // marked as ordinary, so another kind, such as the end of a row, is kept.
  if (IsMarkedOrdinary(bag) && IsMarkedOrdinary(HostParagraph(text, position).GetBag())) {
    bag.SetWithParent(paragraph::kEndKind, paragraph::EndKind::Framed);
  }
  ApplyFrame(top->atoms, bag);
}

}  // namespace inlet
