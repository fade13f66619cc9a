/*
 * Decides in steps whether the layout of a built VML shape is to be settled, then does it. The
 * import mode or the site's paste options can end the matter early. After that the shape must be
 * special to the host, contain something that no plain VML shape can stand for, or have an OLE
 * record under its id. That record is looked up in the import state, so it must be registered
 * before the fix-up runs.
 */
#include "drawing/ole/layout_fix_up.h"

#include "drawing/import_state.h"
#include "drawing/vml/shape_tests.h"
#include "framework/importer.h"
#include "platform/host/document.h"
#include "platform/host/import.h"
#include "platform/host/shape_layout.h"
#include "platform/host/stories.h"
#include "platform/lum/vml/shape.h"
#include "platform/os/variant.h"

namespace inlet {
namespace {

constexpr uint32_t kFixUpUnlessTold = 1;

bool IsMarginRelation(int32_t relation) {
  // Takes in both ends and every value between them, so the order of the enumerators matters.
  return relation >= static_cast<int32_t>(PositionBase::StartMargin) &&
         relation <= static_cast<int32_t>(PositionBase::OutsideMargin);
}

bool IsWordArtLikeDrawingShape(const drawing::AbstractShape& shape) {
  // The type test goes first because the shape type is dereferenced after it.
  return shape.isVmlTypedShape() && IsWordArtShapeType(*shape.vmlShapeType());
}

bool IsSpecialShape(NTxDrawingImportState& state, INTxHostShape& built) {
  const auto service = GetService<INTxInsertionService>(state.GetImporter().GetHostDocument());
  return service && service->IsSpecialShape(built);
}

void SetRelation(INTxShapeLayout& layout, LayoutProperty id, PositionBase base) {
  layout.SetProperty(id, static_cast<int32_t>(base), LayoutChange::Initial);
}

}  // namespace

uint32_t ReadHostObjectProperty22(INTxImportSite* site) {
  VARIANT value;
  if (!site) return kFixUpUnlessTold;
  site->GetProperty(SiteProperty::PasteOptions, 0, value);
  const PointerWord* word = value.Get<PointerWord>();
  // A value of another type or a null pointer counts as no answer, which lets the fix-up go ahead.
  if (!word || !word->pointer) return kFixUpUnlessTold;
  return static_cast<const NTxPasteOptions*>(word->pointer)->layoutFixUp;
}

bool IsHostObjectInRange(INTxShapeLayout& layout) {
  return !layout.AllowsMove() || !layout.AllowsResize() ||
         IsMarginRelation(layout.GetProperty(LayoutProperty::HorizontalRelativeTo)) ||
         IsMarginRelation(layout.GetProperty(LayoutProperty::VerticalRelativeTo));
}

bool ComputeDml2VmlGeometry(const drawing::AbstractShape& shape) {
  // A group must pass this itself before its children are asked. An empty group then passes, while
  // one WordArt shape at any depth fails the whole.
  if (!shape.isVmlTypedShape()) return false;
  if (shape.isGroup() || shape.canHaveChildren()) {
    for (const drawing::AbstractShape* child : shape.children()) {
      if (!ComputeDml2VmlGeometry(*child)) return false;
    }
    return true;
  }
  return !IsWordArtLikeDrawingShape(shape);
}

void FixUpPlacedLayout(NTxDrawingImportState& state, const vml::NVmlShape& shape,
                       INTxShapeLayout& layout) {
  INTxHostShape* built = layout.GetShape();
  if (!built || !state.GetImportMode().HasFlag(mode::kFlaggedShapes)) return;
  if (ReadHostObjectProperty22(state.GetImporter().GetImportSite()) == 0) return;
  if (!IsSpecialShape(state, *built) && ComputeDml2VmlGeometry(built->GetDrawingShape()) &&
      !state.oleObjects.contains(shape.Id())) {
    return;
  }
  // The relations change before the position is read and applied below. That last step also runs
  // when they stay as they are.
  if (IsHostObjectInRange(layout)) {
    SetRelation(layout, LayoutProperty::HorizontalRelativeTo, PositionBase::Page);
    SetRelation(layout, LayoutProperty::VerticalRelativeTo, PositionBase::Page);
  }
  layout.SetOffset(layout.GetProperty(LayoutProperty::HorizontalPosition),
                   layout.GetProperty(LayoutProperty::VerticalPosition));
}

}  // namespace inlet
