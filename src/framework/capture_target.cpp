/*
 * Hands the formatting of the first paragraph, and that of sections, to the capture object of the
 * import target, and does nothing if the target has none. If the capture object names a shape, the
 * first drawing or VML object is applied to that shape and its children; otherwise the paragraph's
 * and the run's bags are moved out.
 */
#include "framework/capture_target.h"

#include <utility>

#include "drawing/drawing_importer.h"
#include "drawing/host_shapes.h"
#include "framework/importer.h"
#include "framework/pending_paragraph.h"

namespace inlet {

NTxCaptureTarget::NTxCaptureTarget(NTxDocumentImporter& importer)
    : m_importer(importer), m_capture(importer.GetImportTarget().GetCaptureObject()) {}

void NTxCaptureTarget::CaptureParagraph(NTxPendingParagraph& paragraph) {
  // The exchange comes first in the condition, so the first paragraph is used up even when nothing
  // can be captured from it.
  if (std::exchange(m_hasSeenParagraph, true) || !m_capture) return;
  if (!m_capture->shapeTarget) return CaptureParagraphBags(paragraph);

  const NTxRunList* first = paragraph.RunListAt(0);
  // Only the first item of the first run list is looked at; a drawing that follows text is not
  // found.
  if (!first || first->items.IsEmpty()) return;
  const NTxRunItem& item = first->items[0];
  if (item.kind == RunItemKind::Drawing) {
    RegisterDmlShapeTree(*m_capture->shapeTarget, *std::get<const wml::WmlDrawing*>(item.payload));
  } else if (item.kind == RunItemKind::VmlObject) {
    RegisterVmlShapeTree(*m_capture->shapeTarget, *std::get<vml::NVmlPicture*>(item.payload));
  }
}

// The same picture is applied to each shape of the tree. The recursion runs before the import
// below, so a group is handled after its children.
void NTxCaptureTarget::RegisterVmlShapeTree(INTxHostShape& shape, vml::NVmlPicture& picture) {
  if (const drawing::AbstractShape& group = shape.GetDrawingShape(); group.isGroup()) {
    for (drawing::AbstractShape* child : group.children()) {
      RegisterVmlShapeTree(GetHostInterface(*child), picture);
    }
  }
  m_importer.GetDrawingImporter().ImportVmlPictureAt(shape, picture);
}

void NTxCaptureTarget::RegisterDmlShapeTree(INTxHostShape& shape, const wml::WmlDrawing& drawing) {
  if (const drawing::AbstractShape& group = shape.GetDrawingShape(); group.isGroup()) {
    for (drawing::AbstractShape* child : group.children()) {
      RegisterDmlShapeTree(GetHostInterface(*child), drawing);
    }
  }
  m_importer.GetDrawingImporter().ImportGraphicShapeAt(shape, drawing);
}

void NTxCaptureTarget::CaptureSectionBag(lum::NPropertyBagRef sectionBag) {
  // A later section replaces the bag of an earlier one.
  if (m_capture) m_capture->sectionBag = std::move(sectionBag);
}

void NTxCaptureTarget::CaptureParagraphBags(NTxPendingParagraph& paragraph) {
  // The bags are moved, not copied, so the caller must not rely on the paragraph's formatting
  // afterwards.
  m_capture->paragraphBag = std::move(paragraph.bag);
  // The first run is the paragraph's mark when nothing comes before it.
  if (NTxRunList* first = paragraph.RunListAt(0)) {
    m_capture->runBag = std::move(first->EditBag());
  } else if (!paragraph.HasItems() && paragraph.IsClosed()) {
    m_capture->runBag = std::move(paragraph.EditMarkRunBag());
  }
}

}  // namespace inlet
