/*
 * Asks the host about the text box at the insertion position, to decide whether a table or an
 * object may go in. InsertionRange leases the host's range for the length of one check and gives
 * it back in its destructor. CheckTablePaste asks only when the current story is a text box, and
 * turns an obstacle into a warning.
 */
#include "framework/insertion_frame_check.h"

#include "framework/importer.h"
#include "framework/warning_collector.h"
#include "platform/host/text_frame.h"

namespace inlet {
namespace {

/// Leases the range at the insertion position. What the host does not answer counts as "no".
class InsertionRange {
 public:
  explicit InsertionRange(NTxDocumentImporter& importer) {
    ComPtr<IUnknown> object;
    importer.GetHostDocument().GetTextFrameObject(object);
    if (const auto host = Query<INTxTextFrameHost>(object.Get())) host->GetRangeOwner(m_owner);
    // A range exists only if there is an owner, so testing m_range is enough in the other methods.
    if (m_owner) m_owner->LeaseRange(importer.GetInsertionPosition(), m_range);
  }
  // A copy would release the same lease a second time.
  InsertionRange(const InsertionRange&) = delete;
  InsertionRange& operator=(const InsertionRange&) = delete;
  ~InsertionRange() {
    if (m_range) m_owner->ReleaseRange(*m_range);
  }

  std::optional<uint32_t> GetTextFlow() const {
    uint32_t flow = 0;
    if (!m_range || Failed(m_owner->GetTextFlow(*m_range, flow))) return std::nullopt;
    return flow;
  }

  bool IsInResizableOrRotatedTextBox() const {
    ComPtr<INTxHostFrame> frame;
    if (m_range) m_range->GetFrame(frame);
    uint32_t kind = 0;
    bool isSet = false;
    // The kind word carries other bits too, so only its class part is compared.
    return frame && Succeeded(frame->GetKind(kind)) &&
           (kind & INTxHostFrame::kClassMask) == INTxHostFrame::kTextBoxClass &&
           Succeeded(frame->GetResizeOrRotateFlag(isSet)) && isSet;
  }

 private:
  ComPtr<INTxRangeOwner> m_owner;
  ComPtr<INTxLeasedRange> m_range;
};

std::optional<ImportWarning> FindTableObstacle(const InsertionRange& range) {
  const auto flow = range.GetTextFlow();
  // Without an answer about the flow the table is let in, and the resizable test is not reached.
  if (!flow) return std::nullopt;
  // Vertical flow is tested first, so a box with both obstacles yields this one warning.
  if (*flow & INTxRangeOwner::kVerticalFlow) return ImportWarning::TableInVerticalTextBox;
  if (range.IsInResizableOrRotatedTextBox()) return ImportWarning::ObjectInResizableTextBox;
  return std::nullopt;
}

}  // namespace

bool IsResizableOrRotatedTextBox(NTxDocumentImporter& importer) {
  return InsertionRange(importer).IsInResizableOrRotatedTextBox();
}

bool CheckTablePaste(NTxDocumentImporter& importer) {
  if (!importer.HasCurrentStory()) return true;
  const StoryKind kind = importer.GetCurrentStory().GetKind();
  if (kind != StoryKind::TextBox && kind != StoryKind::HeaderTextBox) return true;

  const auto obstacle = FindTableObstacle(InsertionRange(importer));
  if (obstacle) importer.GetWarningCollector().AddImportWarning(*obstacle);
  return !obstacle;
}

}  // namespace inlet
