// The controls around blocks, rows and cells whose content is being imported. The host wants a
// control's closing bracket inside its last paragraph, so each knows from the start which that is.
#pragma once

#include <vector>

#include "content/controls/control_records.h"
#include "platform/lum/wml/content_item.h"

namespace inlet {

class NDxDocument;
class NTxPendingParagraph;
class NTxStoryContext;

namespace wml {
struct WmlContentControl;
}  // namespace wml

class NTxOpenSdtStack {
 public:
  explicit NTxOpenSdtStack(NDxDocument& document) : m_document(document) {}

  /// Writes the opening bracket, which joins the next paragraph. That of a control around rows
  /// waits for the first cell that continues no merge.
  void Push(const wml::WmlContentControl& control, ControlLevel level);
  /// Writes the closing bracket now if no paragraph took it.
  void Pop();

  /// Writes the opening brackets that wait in the current story.
  void WritePendingStarts();
  /// Queues the closing brackets of the controls that end in a paragraph, innermost first.
  void CloseSdtsAtParagraphEnd(const wml::WmlContentItem& source, NTxPendingParagraph& paragraph);
  /// Writes those of the controls that end in a cell whose content does not end in a paragraph.
  void CloseSdtsAtCellEnd(const wml::WmlContentItem& cell);

 private:
  enum class State { StartPending, Started, Closed };

  struct Entry {
    const wml::WmlContentControl* control;
    const wml::WmlContentItem* closingItem;
    const NTxStoryContext* story;
    ControlLevel level;
    ControlSerial serial;
    State state = State::StartPending;
  };

  void Close(Entry& entry, NTxPendingParagraph& paragraph);

  NDxDocument& m_document;
  std::vector<Entry> m_entries;
  uint32_t m_pushCount = 0;
};

}  // namespace inlet
