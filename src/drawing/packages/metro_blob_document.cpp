/*
 * Refills a host shape from the package kept with it, provided the shape is still the one that the
 * package describes. Import opens the package, reads its DownRev record and compares keys, for a
 * group down through its descendants. Only after a match does ImportE2oDrawing read the drawing
 * part and pass it to the drawing importer, together with the shape and any recorded bounds.
 */
#include "drawing/packages/metro_blob_document.h"

#include <vector>

#include "drawing/drawing_importer.h"
#include "drawing/host_shapes.h"
#include "platform/lum/problems.h"
#include "platform/lum/wml/drawing/placement.h"
#include "values/twips.h"

namespace inlet {
namespace {

using Shape = drawing::AbstractShape;

/// Null when the stream holds no package.
std::unique_ptr<lum::MetroBlobDocument> OpenMetroBlobPackage(IStream& stream) {
  // The package is opened from the start of the stream, wherever an earlier reader left the
  // position.
  if (Failed(stream.Seek(0, SeekOrigin::Start))) return nullptr;
  return lum::MetroBlobDocument::Open(&stream);
}

/// Empty without a package, a DownRev part, or a sound one.
lum::DownRevRecord ReadDownRevRecord(const lum::MetroBlobDocument* package) {
  lum::DownRevRecord record;
  const auto part = package ? package->GetDownRevPart() : std::nullopt;
  if (part) part->Read(record);
  return record;
}

bool MatchesOwnKey(const lum::DownRevRecord& record, const Shape& shape) {
  return record.Has(lum::DownRevRecord::kShapeKey) && record.shapeKey == shape.downRevKey();
}

/// The shapes inside a group or a canvas.
const std::vector<Shape*>& ChildrenOf(Shape& group) {
  const Shape* inner = GetHostInterface(group).GetInnerGroup();
  return inner ? inner->children() : group.children();
}

/// Each child's package is open only while it is compared. Groups nest as deep as the host lets
/// them, so the tree is walked without recursion.
bool MatchGroupChildrenBlobs(Shape& group) {
  // Children go onto the stack in reverse, so that they come off in their own order: A, B, C are
  // stored as C, B, A, and A is compared first.
  std::vector<Shape*> pending(ChildrenOf(group).rbegin(), ChildrenOf(group).rend());
  while (!pending.empty()) {
    Shape& child = *pending.back();
    pending.pop_back();
    const ComPtr<IStream> stream = child.metroBlobStream();
    // One child without a package of its own is enough to fail the whole group.
    if (!stream) return false;
    if (!MatchesOwnKey(ReadDownRevRecord(OpenMetroBlobPackage(*stream).get()), child)) {
      return false;
    }
    if (child.isGroup()) {
      pending.insert(pending.end(), ChildrenOf(child).rbegin(), ChildrenOf(child).rend());
    }
  }
  return true;
}

/// The drawing keeps the size that the shape has.
void TakeShapeExtent(INTxHostShape& shape, wml::WmlDrawing& drawing) {
  INTxShapeLayout* layout = QueryHostShape(shape);
  if (!layout) return;
  const LayoutExtent extent = layout->GetExtentValue();
  drawing.cx = Saturate<uint64_t>(TwipsToEmu(extent.width));
  drawing.cy = Saturate<uint64_t>(TwipsToEmu(extent.height));
}

}  // namespace

bool MatchesDownRevShape(const lum::DownRevRecord& record, Shape& shape) {
  // The shape's own key comes first, so no child's package is opened for a shape that already
  // differs.
  if (!MatchesOwnKey(record, shape)) return false;
  return !shape.isGroup() || MatchGroupChildrenBlobs(shape);
}

NDxMetroBlobDocument::NDxMetroBlobDocument(INTxImportTarget& target)
    : NOoxmlDocumentBase(target, u"", nullptr), m_shape(target.GetLegacyObjectShape()) {}

NDxMetroBlobDocument::~NDxMetroBlobDocument() = default;

HRESULT NDxMetroBlobDocument::Import(const NTxImportSource& source, FormatId) {
  if (!m_shape) return lum::ReportProblem({"", "the host names no shape to refill", E_FAIL});
  m_package = OpenMetroBlobPackage(*static_cast<IStream*>(source.value));
  const lum::DownRevRecord record = ReadDownRevRecord(m_package.get());
  if (!MatchesDownRevShape(record, m_shape->GetDrawingShape())) {
    return lum::ReportProblem({"", "the package does not describe the shape as it is", E_FAIL});
  }
  const HRESULT result = ImportE2oDrawing(record);
  // Runs after a failed import too; the import's result is held back until the drawings are
  // finished.
  GetDrawingImporter().FinishDrawings(NTxDrawingImporter::Scope::DrawingsOnly);
  return result;
}

HRESULT NDxMetroBlobDocument::ImportE2oDrawing(const lum::DownRevRecord& record) {
  // The package is open here: without one the record would be empty, and Import would have
  // returned at the key comparison.
  const std::optional<lum::MetroDrawingPart> part = m_package->GetE2oDocXmlPart();
  if (!part) return lum::ReportProblem({"", "the package has no drawing part", E_FAIL});
  const PartScope scope(*this, *part);

  wml::WmlDrawing drawing;
  if (!IsAnchorInInlineStory(*m_shape, *this)) {
    drawing.anchor = std::make_unique<wml::DrawingAnchor>();
  }
  TakeShapeExtent(*m_shape, drawing);
  part->Read(drawing);

  // Stays empty when the record has no bounds, and the importer is then called without a frame.
  std::optional<ShapeRect> frame;
  if (record.Has(lum::DownRevRecord::kBounds)) {
    const auto& [left, top, right, bottom] = record.bounds;
    frame = ShapeRect{left, top, right, bottom};
  }
  return GetDrawingImporter().ImportDrawingWithGroup(*m_shape, drawing, frame);
}

}  // namespace inlet
