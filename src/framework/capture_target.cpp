#include "framework/capture_target.h"

#include "framework/importer.h"
#include "framework/pending_paragraph.h"

namespace inlet {

NTxCaptureTarget::NTxCaptureTarget(NTxDocumentImporter& importer)
    : m_capture(importer.GetImportTarget().GetCaptureObject()) {}

void NTxCaptureTarget::CaptureParagraph(NTxPendingParagraph& paragraph) {
  if (std::exchange(m_hasSeenParagraph, true) || !m_capture) return;
  if (!m_capture->shapeTarget) CaptureParagraphBags(paragraph);
}

void NTxCaptureTarget::CaptureParagraphBags(NTxPendingParagraph& paragraph) {
  m_capture->paragraphBag = std::move(paragraph.bag);
  if (NTxRunList* first = paragraph.RunListAt(0)) m_capture->runBag = std::move(first->EditBag());
}

}  // namespace inlet
