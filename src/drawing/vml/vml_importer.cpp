#include "drawing/vml/vml_importer.h"

#include "drawing/host_shapes.h"
#include "drawing/ole/layout_fix_up.h"
#include "drawing/vml/object_fields.h"
#include "drawing/vml/placement.h"
#include "drawing/vml/shape_tests.h"
#include "framework/importer.h"
#include "platform/host/drawing_layer.h"
#include "platform/lum/vml/picture.h"

namespace inlet {
namespace {

using vml::PictureItemType;

/// The value that a layout's position gets in the shape order when no layout named it.
constexpr uint32_t kLayerMarker = 2;

ShapeLayer LayerOf(StoryKind kind) {
  return kind == StoryKind::HeaderFooter || kind == StoryKind::HeaderTextBox
             ? ShapeLayer::HeaderFooter
             : ShapeLayer::Main;
}

bool IsCanvasGroup(const vml::NVmlShape& shape) {
  return shape.TestMasker(vml::ShapeMasker::EditAs) && shape.EditAs() == vml::EditAs::Canvas;
}

}  // namespace

NTxVmlImporter::NTxVmlImporter(NTxDrawingImportState& state) : m_state(state), m_callback(state) {
  INTxHostDrawingLayer* layer = state.GetDrawingContext().GetLayer();
  m_acceptor =
      vml::CreateLegacyDgDomAcceptor(layer ? layer->GetMediaManager() : nullptr, m_callback);
}

void NTxVmlImporter::ImportPicture(vml::NVmlPicture& picture, NTxStoryContext& story,
                                   const lum::NPropertyBagRef& runBag) {
  NTxDocumentImporter& importer = m_state.GetImporter();
  // Objects first, so that their shapes find them.
  for (size_t i = 0; i < picture.Count() && !importer.IsCancelled(); ++i) {
    if (picture.Get(i).Type() == PictureItemType::Ole) ImportOleItem(picture.Get(i));
  }
  for (size_t i = 0; i < picture.Count() && !importer.IsCancelled(); ++i) {
    vml::NVmlPictureData& item = picture.Get(i);
    if (item.Type() == PictureItemType::Shape) ImportShape(item.GetShapePtr(), story, runBag);
    if (item.Type() == PictureItemType::Control) ImportControl(item);
  }
}

void NTxVmlImporter::ImportShape(std::shared_ptr<vml::NVmlShape> shape, NTxStoryContext& story,
                                 const lum::NPropertyBagRef& runBag) {
  if (!shape) return;
  if (shape->ShapeCatalog() == vml::ShapeCatalog::ShapeType) {
    m_acceptor->ImportShapeType(std::move(shape));
    return;
  }
  const bool isInlineSpecial = IsInlineSpecialShape(*shape);
  if (!m_state.CanPlaceShapeHere(isInlineSpecial)) return;

  NTxDocumentImporter& importer = m_state.GetImporter();
  const NTxImportMode& mode = m_state.GetImportMode();
  const StoryKind current = importer.GetCurrentStory().GetKind();
  const bool isInTextBox = current == StoryKind::TextBox || current == StoryKind::HeaderTextBox;
  const bool isTargetPaste = mode.IsModeClass01WithTargetValue();
  if (isTargetPaste && IsCanvasGroup(*shape)) return;

  const ShapeLayer layer = LayerOf(story.GetKind());
  if ((mode.IsHostManagedInsert() || isTargetPaste) && !isInTextBox) {
    shape->SetIsPasteAsCanvasInnerShape(true);
    const NTxDgVmlCallback::ContextScope context(m_callback, {nullptr, isInlineSpecial, layer});
    m_acceptor->ImportShape(std::move(shape));
    return;
  }

  // The field's begin, the anchor, the field's end; then the shape is built.
  const FieldType field = DecideWrappingField(m_state, *shape);
  if (field != FieldType::Unknown) BeginWrappingField(m_state, *shape, field, story, runBag);
  const ComPtr<INTxShapeLayout> layout =
      m_state.GetDrawingContext().InsertShapeAnchor(isInlineSpecial, runBag, story);
  VmlSize size;
  if (layout) {
    size = ComputeVmlGeometry(*shape, *layout,
                              {m_state.zOrderBase, mode.HasFlag(mode::kFlaggedShapes)});
  }
  SetOleLinkOptions(m_state, *shape, story);
  if (field != FieldType::Unknown) EndWrappingField(m_state, story, runBag);

  {
    const NTxDgVmlCallback::ContextScope context(m_callback,
                                                 {layout.Get(), isInlineSpecial, layer});
    m_acceptor->ImportShape(shape);
  }
  INTxHostShape* built = layout ? layout->GetShape() : nullptr;
  INTxHostDrawingLayer* drawingLayer = m_state.GetDrawingContext().GetLayer();
  if (!built || !drawingLayer) return;
  ComPtr<INTxHostSizeInfo> info;
  drawingLayer->NewSizeInfo(info);
  if (info) {
    info->SetSize(size.width, size.height);
    built->SetSizeInfo(*info);
  }
  FixUpPlacedLayout(m_state, *shape, *layout);
}

void NTxVmlImporter::ImportFirstShape(vml::NVmlPicture& picture) {
  for (size_t i = 0; i < picture.Count(); ++i) {
    if (picture.Get(i).Type() != PictureItemType::Shape) continue;
    m_acceptor->ImportShape(picture.Get(i).GetShapePtr());
    return;
  }
}

void NTxVmlImporter::ImportBackgroundShape(std::shared_ptr<vml::NVmlShape> shape) {
  if (shape && !m_state.GetImporter().IsCancelled()) m_acceptor->ImportShape(std::move(shape));
}

void NTxVmlImporter::ImportShapeDefaults(std::shared_ptr<vml::NVmlShape> shape) {
  if (!shape || m_state.GetImporter().IsCancelled()) return;
  INTxHostDrawingLayer* layer = m_state.GetDrawingContext().GetLayer();
  if (!layer) return;
  const auto acceptor = vml::CreateLegacyDefSpDomAcceptor(layer->GetDrawingDataManager(),
                                                          layer->GetMediaManager(), m_callback);
  acceptor->ImportShape(std::move(shape));
}

void NTxVmlImporter::ImportShapeLayouts(const std::shared_ptr<vml::NVmlShapeLayout>& main,
                                        const std::shared_ptr<vml::NVmlShapeLayout>& header) {
  if ((!main && !header) || m_state.GetImporter().IsCancelled()) return;
  BeginPass();
  for (auto& [layout, layer] :
       {std::pair{header, ShapeLayer::HeaderFooter}, {main, ShapeLayer::Main}}) {
    if (!layout) continue;
    const NTxDgVmlCallback::ContextScope context(m_callback, {nullptr, false, layer});
    m_acceptor->ImportShapeLayout(layout);
  }
  EndPass();
}

void NTxVmlImporter::BeginPass() {
  if (const auto order = GetService<INTxHostShapeOrder>(m_state.GetImporter().GetHostDocument())) {
    order->BeginImport();
  }
}

void NTxVmlImporter::EndPass() {
  const auto order = GetService<INTxHostShapeOrder>(m_state.GetImporter().GetHostDocument());
  INTxHostDrawingLayer* layer = m_state.GetDrawingContext().GetLayer();
  INTxHostLayerItem* main = layer ? layer->GetLayerItem(ShapeLayer::Main) : nullptr;
  if (!order || !main) return;
  const int32_t position = main->GetPositionValue();
  if (!order->HasPosition(position)) order->Insert(kLayerMarker, position);
  // The background stands in the main layer's entry of the order.
  if (drawing::AbstractShape* background = layer->GetBackgroundShape()) {
    GetHostInterface(*background).SetShapeOrderEntry(order->GetPositionEntry(position));
  }
}

void NTxVmlImporter::ImportOleItem(vml::NVmlPictureData& item) {
  std::unique_ptr<vml::NVmlOleData> data = item.DetachOle();
  if (!data) return;
  OleObjectRecord record{.data = std::move(data)};
  m_state.GetDrawingCallBack().ReadOleLink(record);
  m_state.RegisterOleObject(std::move(record));
}

void NTxVmlImporter::ImportControl(vml::NVmlPictureData& item) {
  std::unique_ptr<vml::NVmlCtrolData> data = item.DetachCtrol();
  if (!data) return;
  ControlEntry entry{std::move(data)};
  m_state.GetDrawingCallBack().ReadActiveXControl(entry);
  m_state.RegisterControl(std::move(entry));
}

}  // namespace inlet
