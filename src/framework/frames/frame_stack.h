// Where the text that a story is being given stands: in how many tables, and in which frame.
#pragma once

#include <optional>
#include <vector>

#include "framework/frames/row_layout.h"
#include "platform/host/properties/paragraph.h"
#include "platform/host/text.h"
#include "platform/os/recycled.h"
#include "values/repeated_change.h"

namespace inlet {

/// The frame and the drop cap that all paragraphs of a frame get, now and before a tracked change.
/// Each bag holds only these two.
struct NTxFrameAtoms {
  lum::NPropertyBagRef present;
  lum::NPropertyBagRef former;
};

struct NTxParaFrame {
  bool IsInFrame() const { return nesting & paragraph::kInFrame; }
  bool IsInTable() const { return nesting & paragraph::kInTable; }
  uint32_t GetDepth() const { return nesting & paragraph::kTableDepthMask; }

  /// As the paragraphs carry it.
  uint32_t nesting = 0;
  /// The outermost table floats, which overrides any frame.
  bool isInFloatingTable = false;
  std::optional<NTxRowLayout> rowLayout;
  NTxFrameAtoms atoms;
};

/// Whether a paragraph has a frame or a drop cap of its own.
bool HasOwnFrame(const lum::NPropertyBagRef& paragraphBag);
/// Also from its parent bag.
void RemoveOwnFrame(lum::NPropertyBagRef& paragraphBag);

class NTxParaFrameStack : public Recycled {
 public:
  /// Null outside tables and frames. Valid until the next push.
  NTxParaFrame* Top() { return m_frames.empty() ? nullptr : &m_frames.back(); }
  const NTxParaFrame* Top() const { return m_frames.empty() ? nullptr : &m_frames.back(); }
  bool IsInTable() const { return Top() && Top()->IsInTable(); }

  void Push(NTxParaFrame frame) { m_frames.push_back(std::move(frame)); }
  void PushTable(const lum::NPropertyBagRef& tableBag);
  /// Pushes the paragraph's frame. False, and no change, for a paragraph that has none.
  bool PushFrame(const lum::NPropertyBagRef& paragraphBag);

  // Each does nothing when the top frame is not of its kind.
  void PopTable();
  void PopFrame();

  /// Gives the bag of a mark that is about to be written at `position` its place.
  void CompleteParagraphBag(lum::NPropertyBagRef& bag, INTxTextStory& text, Position position);

 private:
  std::vector<NTxParaFrame> m_frames;
  RepeatedChange m_nestings;
};

}  // namespace inlet
