/*
 * Finds the way from a shape to its outermost group, anchor and layout, and gives shapes their
 * ids. The lookups build on one another: layout from anchor, anchor from top group. A missing link
 * in the text gives null or false, while a shape without a host interface throws.
 */
#include "drawing/host_shapes.h"

#include "framework/exception.h"
#include "framework/host_story_cache.h"
#include "framework/importer.h"
#include "platform/host/automation.h"
#include "platform/lum/drawing/abstract_shape.h"
#include "platform/os/enum_map.h"

namespace inlet {
namespace {

constexpr EnumMap<PictureWrap, WrapPreset> kWrapPresets{
    {PictureWrap::Inline, {WrapMode::Inline}},
    {PictureWrap::Square, {WrapMode::Square}},
    {PictureWrap::Tight, {WrapMode::Tight}},
    {PictureWrap::Behind, {WrapMode::None, true}},
    {PictureWrap::Through, {WrapMode::Through}},
    {PictureWrap::TopAndBottom, {WrapMode::TopAndBottom}}};

}  // namespace

INTxHostShape& GetHostInterface(drawing::AbstractShape& shape) {
  const auto hostShape = Query<INTxHostShape>(&shape);
  if (!hostShape) throw tu_exception(E_FAIL, "the host made a shape that is not its own");
  return *hostShape;
}

INTxHostShape& GetTopGroupShape(INTxHostShape& shape) {
  // A shape two groups deep climbs two parents; one that is no child is returned itself.
  drawing::AbstractShape* top = &shape.GetDrawingShape();
  while (top->isChild()) top = top->parentShape();
  return GetHostInterface(*top);
}

INTxHostAnchor* GetAnchorOfTopShape(INTxHostShape& shape) {
  INTxHostRuleInfo* rule = GetTopGroupShape(shape).GetRuleInfo();
  return rule ? rule->GetAnchor() : nullptr;
}

INTxShapeLayout* QueryHostShape(INTxHostShape& shape) {
  INTxHostAnchor* anchor = GetAnchorOfTopShape(shape);
  return anchor ? anchor->GetLayout() : nullptr;
}

bool IsInlineLayout(INTxHostShape& shape) {
  INTxShapeLayout* layout = QueryHostShape(shape);
  return layout &&
         static_cast<WrapMode>(layout->GetProperty(LayoutProperty::WrapType)) == WrapMode::Inline;
}

bool IsAnchorInInlineStory(INTxHostShape& shape, NTxDocumentImporter& importer) {
  INTxHostAnchor* anchor = GetAnchorOfTopShape(shape);
  // Only the start of the anchor's range is looked up among the inline anchors. An anchor that is
  // missing or cannot be located counts as not inline.
  TextRange location;
  if (!anchor || Failed(anchor->GetLocation(location))) return false;
  INTxHostStory& anchors = importer.GetHostStoryCache().GetStory(HostStoryId::InlineAnchors);
  return anchors.FindAnchor(location.start) != nullptr;
}

void AssignFreshShapeId(INTxHostShape& shape) {
  drawing::AbstractShape& drawingShape = shape.GetDrawingShape();
  // The mark is cleared even when there is no allocator; the id then stays as it was.
  drawingShape.setIdAssigned(false);
  if (INTxHostIdAllocator* ids = shape.GetIdAllocator()) drawingShape.setShapeId(ids->NewId());
}

void AssignHostShapeId(INTxHostShape& shape, uint32_t indexId, bool keep) {
  drawing::AbstractShape& drawingShape = shape.GetDrawingShape();
  drawingShape.setIdAssigned(true);
  INTxHostIdAllocator* ids = shape.GetIdAllocator();
  if (!ids) return;
  INTxHostIdTable& table = ids->GetIdTable();
  // Reserve is given the document's id and settles whether it can be had; NewId ignores it. Either
  // result passes through the table before it becomes the shape's id.
  const uint32_t id = keep ? table.Reserve(indexId) : ids->NewId();
  drawingShape.setShapeId(table.MakeShapeId(id));
}

drawing::AbstractShape* QueryImportTarget(const NTxDocumentImporter& importer) {
  INTxHostShape* target = importer.GetImportTarget().GetTargetShape();
  return target ? &target->GetDrawingShape() : nullptr;
}

bool IsHostSpecialInsertShape(const NTxDocumentImporter& importer, INTxHostShape& shape) {
  const NTxImportMode& importMode = importer.GetImportMode();
  // Only inserts without kInitialFrame get as far as asking the service; without a service the
  // answer is false.
  if (!importMode.IsModeClass01Or04() || importMode.HasFlag(mode::kInitialFrame)) return false;
  const auto service = GetService<INTxInsertionService>(importer.GetHostDocument());
  return service && service->IsSpecialShape(shape);
}

WrapPreset GetHostWrapPreset(INTxHostDocument& hostDocument) {
  ComPtr<INTxHostApplication> application;
  ComPtr<INTxAutoApplication> automation;
  ComPtr<INTxAutoOptions> options;
  // Each step runs only if the one before gave an object, so a break anywhere leaves the options
  // null.
  hostDocument.GetApplication(application);
  if (application) application->GetAutoApplication(automation);
  if (automation) automation->GetOptions(options);

  PictureWrap wrap = PictureWrap::Inline;
  // Set again because a failed call may have written to it. Inline then yields the inline preset,
  // whereas a value that the table lacks yields no wrapping, in front of the text.
  if (!options || Failed(options->GetPictureWrap(wrap))) wrap = PictureWrap::Inline;
  return Lookup(kWrapPresets, wrap).value_or(WrapPreset{});
}

}  // namespace inlet
