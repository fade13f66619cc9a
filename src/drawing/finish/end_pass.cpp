// The end of an import's drawings: all that was only noted while the text was read.

#include "drawing/convert/host_color.h"
#include "drawing/drawing_importer.h"
#include "drawing/finish/fit_shapes.h"
#include "drawing/finish/layer_order.h"
#include "drawing/finish/picture_bullets.h"
#include "drawing/finish/text_box_chains.h"
#include "drawing/host_shapes.h"
#include "drawing/ole/object_creation.h"
#include "framework/importer.h"

namespace inlet {
namespace {

/// Each picture's part is read once, however many shapes show it.
void TransferPendingShapeData(const NTxDrawingImportState& state) {
  // Entries without a part or media, or whose media already has data, are passed over. A part that
  // fails to read leaves its media as it was, and the loop goes on with the others.
  for (const auto& [url, entry] : state.mediaRegistry) {
    if (!entry.part || !entry.media || entry.media->HasData()) continue;
    Bytes data;
    if (Succeeded(entry.part->ReadBytes(data))) entry.media->SetData(std::move(data));
  }
}

void OrderLayerShapes(INTxHostDrawingLayer& drawingLayer, const NTxDocumentImporter& importer) {
  if (!IsLayerOrderingWanted(importer)) return;
  for (const ShapeLayer layer : {ShapeLayer::Main, ShapeLayer::HeaderFooter}) {
    if (INTxHostLayerItem* item = drawingLayer.GetLayerItem(layer)) OrderAnchoredShapes(*item);
  }
}

/// The automatic colour is the system's colour of window text.
void ApplyBackgroundFill(INTxHostDrawingLayer& drawingLayer, const ColorRecord& color) {
  if (drawing::AbstractShape* background = drawingLayer.GetBackgroundShape()) {
    background->properties().fill.Edit().setColor(ConvertHostColorToDrawingColor(&color));
  }
}

// Works on a copy, as the state is const, and drops the shapes that sit inside another one, so
// that only outermost shapes are fitted. If none are left, FitShapesToPage returns at once.
void UniteGroupBounds(const NTxDrawingImportState& state) {
  std::vector<drawing::AbstractShape*> shapes = state.groupBoundsShapes;
  std::erase_if(shapes, [](const drawing::AbstractShape* shape) { return shape->isChild(); });
  FitShapesToPage(shapes);
}

void FixConnectors(const NTxDrawingImportState::ConnectorRegistry& registry) {
  if (registry.connectors.empty()) return;
  // A connector can be read before the shapes that it joins, so the ids are resolved only now,
  // when the registry has them all.
  drawing::ShapesBySourceId shapes;
  for (const auto& [id, shape] : registry.shapes) shapes[id] = shape;
  for (drawing::AbstractShape* connector : registry.connectors)
    connector->resolveConnections(shapes);
}

/// The host settles the VML shapes; an insert's canvases fit the place that they went into.
void UniteShapeBounds(NTxDrawingImportState& state) {
  if (state.pendingVmlShapes.empty()) return;
  NTxDocumentImporter& importer = state.GetImporter();
  const NTxImportMode& mode = state.GetImportMode();
  const bool isInsert = mode.IsModeClass01Or04();
  if (INTxHostDrawingService* service = state.GetDrawingContext().GetService()) {
    // True for an insert whose mode lacks kUniteShapeBounds, false for any other import.
    service->ProcessPendingShapes(state.pendingVmlShapes, importer.GetHostDocument(),
                                  isInsert && !mode.HasFlag(mode::kUniteShapeBounds));
  }
  // The canvases are fitted only when an insert goes into a target shape. A canvas within another
  // shape is left out.
  if (!isInsert || !QueryImportTarget(importer)) return;
  std::vector<drawing::AbstractShape*> canvases;
  for (INTxHostShape* shape : state.pendingVmlShapes) {
    drawing::AbstractShape& drawingShape = shape->GetDrawingShape();
    if (drawingShape.isCanvas() && !drawingShape.isChild()) canvases.push_back(&drawingShape);
  }
  if (!canvases.empty()) FitShapesToPage(canvases);
}

void SubmitKeptStrings(NTxDrawingImportState& state) {
  INTxHostDrawingService* service = state.GetDrawingContext().GetService();
  if (!service) return;
  for (const WStr& text : state.keptStrings) {
    service->AddKeptString(state.GetImporter().GetHostDocument(), text);
  }
}

void NotifyHostDrawingsDone(NTxDrawingImportState& state) {
  if (INTxHostDrawingService* service = state.GetDrawingContext().GetService()) {
    service->RegisterImportedShapes(state.shapesForHost, state.GetImporter().GetHostDocument());
  }
}

}  // namespace

// The order matters: media get their data first, and the host is told of the shapes only after
// they have been fitted and connected. Document scope also needs a drawing layer. Without one
// neither branch runs, since the second is for DrawingsOnly alone, and only the steps common to
// both scopes are done.
void NTxDrawingImporter::FinishDrawings(Scope scope) {
  TransferPendingShapeData(m_state);
  INTxHostDrawingLayer* drawingLayer = m_state.GetDrawingContext().GetLayer();
  if (drawingLayer && scope == Scope::Document) {
    LinkVmlTextBoxChains(m_state);
    LinkDmlTextBoxChains(m_state);
    CreateOleObjects(m_state);
    CreateControls(m_state);
    OrderLayerShapes(*drawingLayer, m_state.GetImporter());
    UniteShapeBounds(m_state);
    // When no colour was noted, the host's background keeps the fill that it has.
    if (m_state.backgroundColor) ApplyBackgroundFill(*drawingLayer, *m_state.backgroundColor);
    SubmitKeptStrings(m_state);
  } else if (scope == Scope::DrawingsOnly) {
    AttachPictureBullets(m_state);
  }
  UniteGroupBounds(m_state);
  FixConnectors(m_state.connectorRegistry);
  NotifyHostDrawingsDone(m_state);
  // Drawings imported after this call are counted from zero again.
  m_state.insertedCount = 0;
}

}  // namespace inlet
