/*
 * Rebuilds the stacking order of a host layer. Each shape in the layer's list becomes an entry
 * with a stratum and a height, the entries are sorted, and the shapes are then moved to their new
 * indexes. IsLayerOrderingWanted tells the caller whether the import calls for this at all.
 */
#include "drawing/finish/layer_order.h"

#include <algorithm>

#include "drawing/host_shapes.h"
#include "framework/importer.h"
#include "platform/lum/drawing/abstract_shape.h"

namespace inlet {
namespace {

/// VML shapes go first, in their own order, whatever their wrapping.
enum class Stratum { Vml, BehindText, Inline, Other };

/// The layer holds its shapes while they are ordered, so an entry needs no reference of its own.
struct ZOrderEntry {
  INTxHostShape* shape = nullptr;
  Stratum stratum = Stratum::Other;
  int32_t position = 0;
};

ZOrderEntry MakeEntry(INTxHostShape& shape) {
  // The layout is that of the outermost group, so a child shares its group's height and wrapping.
  // Without a layout the height stays 0.
  INTxShapeLayout* layout = QueryHostShape(shape);
  ZOrderEntry entry{&shape};
  const bool isVml = entry.shape->GetDrawingShape().isVmlTypedShape();
  if (isVml) entry.stratum = Stratum::Vml;
  if (!layout) return entry;

  entry.position = layout->GetProperty(LayoutProperty::ZOrder);
  if (isVml) return entry;
  const auto wrap = static_cast<WrapMode>(layout->GetProperty(LayoutProperty::WrapType));
  // The flag counts only without wrapping: a square-wrapped shape that has it set stays in Other.
  if (wrap == WrapMode::None && layout->GetProperty(LayoutProperty::BehindText) != 0) {
    entry.stratum = Stratum::BehindText;
  } else if (wrap == WrapMode::Inline) {
    entry.stratum = Stratum::Inline;
  }
  return entry;
}

bool CompareAnchoredShapes(const ZOrderEntry& a, const ZOrderEntry& b) {
  // The stratum decides first, by its place in the enum: BehindText at height 90 still precedes
  // Inline at 5.
  return std::tie(a.stratum, a.position) < std::tie(b.stratum, b.position);
}

}  // namespace

bool IsLayerOrderingWanted(const NTxDocumentImporter& importer) {
  const drawing::AbstractShape* target = QueryImportTarget(importer);
  if (target && target->canHaveChildren()) return false;
  const NTxImportMode& importMode = importer.GetImportMode();
  return importMode.IsOpenMode() || importMode.IsModeClass04() ||
         importMode.HasOnlyFlag(mode::kFlaggedShapes);
}

void OrderAnchoredShapes(INTxHostLayerItem& layer) {
  INTxHostShapeList* list = layer.GetShapeList();
  const int32_t count = list ? list->GetCount() : 0;
  if (count <= 0) return;

  std::vector<ZOrderEntry> entries;
  entries.reserve(count);
  for (int32_t i = 0; i < count; ++i) {
    ComPtr<INTxHostShape> shape;
    list->GetItem(i, shape);
    if (shape) entries.push_back(MakeEntry(*shape));
  }
  // Mostly the shapes stand in their order already.
  if (!std::ranges::is_sorted(entries, CompareAnchoredShapes)) {
    std::ranges::stable_sort(entries, CompareAnchoredShapes);
  }

  // If the host refuses, its order stays untouched. Indexes rise from 0, so each move leaves the
  // places already filled in front of it.
  if (Failed(list->BeginReorder())) return;
  int32_t index = 0;
  for (const ZOrderEntry& entry : entries) list->MoveItem(*entry.shape, index++);
  list->EndReorder();
}

}  // namespace inlet
